/*
 * Joins a relative name to the "-game" folder, or to "." without that parameter, after checking
 * the name's text only; it does not look whether the file exists.
 */
#include "gamefiles.h"

#include <cstring>

#include "tier0/dbg.h"
#include "tier0/icommandline.h"

bool GameFilePath(const char* relative, const char* reader, std::string* path) {
  // The null test must come first, as the others read the string. ".." is refused anywhere, so
  // "a..b" fails too. On refusal *path is left untouched.
  if (!relative || !relative[0] || relative[0] == '/' || strstr(relative, "..") || strchr(relative, '\\')) {
    Warning("%s: refusing \"%s\": not a file of the game directory\n", reader, relative ? relative : "");
    return false;
  }
  *path = std::string(CommandLine()->ParmValue("-game", ".")) + "/" + relative;
  return true;
}
