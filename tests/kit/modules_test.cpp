// The modules as the engine sees them: their exports, their interfaces, their refusal to start.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "eiface.h"
#include "engine_fixture.h"

namespace {

// The defined global symbols of a shared library's dynamic symbol table.
std::set<std::string> DynamicExports(const std::string& path) {
  // Loads the whole file into memory; the ELF headers and tables below are views into this buffer.
  // A file that cannot be opened gives an empty buffer and so an empty set, which fails the
  // comparison with the expected names.
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  if (data.size() < sizeof(Elf64_Ehdr)) return names;
  const auto* ehdr = reinterpret_cast<const Elf64_Ehdr*>(data.data());
  const auto* shdrs = reinterpret_cast<const Elf64_Shdr*>(data.data() + ehdr->e_shoff);
  for (int i = 0; i < ehdr->e_shnum; ++i) {
    if (shdrs[i].sh_type != SHT_DYNSYM) continue;
    // For a symbol table section, sh_link is the index of the string table that holds its names.
    const Elf64_Shdr& strtab = shdrs[shdrs[i].sh_link];
    const auto* syms = reinterpret_cast<const Elf64_Sym*>(data.data() + shdrs[i].sh_offset);
    const size_t count = shdrs[i].sh_size / sizeof(Elf64_Sym);
    for (size_t s = 0; s < count; ++s) {
      const int bind = ELF64_ST_BIND(syms[s].st_info);
      // Undefined entries are imports, so they are left out. Weak and unique symbols count as
      // exports too, since C++ inline functions and template data often get those bindings.
      if (syms[s].st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE)) continue;
      // st_name is an offset into the string table, where the name ends at a NUL; the insert
      // copies it, so the set does not depend on the buffer.
      names.insert(data.data() + strtab.sh_offset + syms[s].st_name);
    }
  }
  return names;
}

TEST(Modules, ExportExactlyCreateInterfaceAndCvar) {
  // Comparing whole sets catches a symbol that leaks out as well as one that is missing.
  const std::set<std::string> expected = {"CreateInterface", "cvar"};
  EXPECT_EQ(DynamicExports("./server.so"), expected);
  EXPECT_EQ(DynamicExports("./client.so"), expected);
}

TEST(Modules, FactoryAnswersOnlyItsOwnVersionStrings) {
  struct Case {
    const char* module;
    const char* version;
    bool answers;
  } cases[] = {
      {"./server.so", "ServerGameDLL009", true},
      {"./server.so", "ServerGameClients004", true},
      {"./server.so", "VClient017", false},
      {"./server.so", "ServerGameDLL008", false},
      {"./client.so", "VClient017", true},
      {"./client.so", "ServerGameDLL009", false},
      {"./client.so", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.module) + " " + c.version);
    // The path has a slash, so the loader takes it relative to the working directory and does not
    // search its library paths. The tests must therefore run where the modules were built or
    // copied.
    void* lib = dlopen(c.module, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto factory = reinterpret_cast<CreateInterfaceFn>(dlsym(lib, "CreateInterface"));
    ASSERT_NE(factory, nullptr);
    int rc = -1;
    EXPECT_EQ(factory(c.version, &rc) != nullptr, c.answers) << c.module << " " << c.version;
    // The factory answers twice, by pointer and by return code, and the two must agree.
    EXPECT_EQ(rc, c.answers ? IFACE_OK : IFACE_FAILED);
    dlclose(lib);
  }
}

// The engine executable without one of its modules: the loader's own text and a failing exit.
TEST(Modules, EngineReportsAMissingModule) {
  const std::string dir = ::testing::TempDir() + "engine_missing_module";
  // Copies the engine with its two support libraries and the server but leaves client.so out, so
  // the client is the one module that cannot load.
  const std::string setup =
      "rm -rf '" + dir + "' && mkdir -p '" + dir + "' && cp engine libtier0.so libvstdlib.so server.so '" + dir + "'";
  ASSERT_EQ(std::system(setup.c_str()), 0);
  // popen captures standard output alone, so standard error is joined to it to catch the message
  // wherever it is printed.
  const std::string run = "'" + dir + "/engine' -game '" + ContentDir() + "' 2>&1";
  FILE* pipe = popen(run.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buf[256];
  while (fgets(buf, sizeof(buf), pipe)) output += buf;
  // The output is read to its end before this waits for the process. The result is a wait status,
  // not a bare exit code, so the test asks just for a value other than zero.
  const int status = pclose(pipe);
  EXPECT_NE(status, 0);
  EXPECT_NE(output.find("cannot load module client.so"), std::string::npos) << output;
  EXPECT_NE(output.find("No such file"), std::string::npos) << output;
  std::system(("rm -rf '" + dir + "'").c_str());
}

class ModuleStart : public EngineTest {};

TEST_F(ModuleStart, AnswersOnlyItsOwnInterfaces) {
  StartEngine();
  // These pointers come from the modules' factories, so a null here would mean that a module did
  // not supply its interface.
  EXPECT_NE(host.ServerDLL(), nullptr);
  EXPECT_NE(host.ServerClients(), nullptr);
  EXPECT_NE(host.ClientDLL(), nullptr);
}

TEST(ModuleStartRefusal, MissingEngineInterfaceIsNamed) {
  // The start of each message names the module that refused. Withholding the cvar interface is
  // reported by the server.
  struct Case {
    const char* withheld;
    const char* message;
  } cases[] = {
      {"VEngineServer021", "server: missing engine interface \"VEngineServer021\""},
      {"VEngineClient014", "client: missing engine interface \"VEngineClient014\""},
      {"VEngineCvar004", "server: missing engine interface \"VEngineCvar004\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withheld);
    CEngineHost host;
    EngineOptions options = DefaultEngineOptions();
    // The host acts as if it did not have this one interface, so each case breaks a single
    // dependency and the rest of the start stays normal.
    options.withheldInterfaces = {c.withheld};
    EXPECT_FALSE(host.Start(options)) << c.withheld;
    // The host's output can still be read after a failed start, and that is where the reason is
    // found.
    const std::string output = host.TakeOutput();
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
}

TEST(ModuleStartRefusal, UnknownInterfaceNameGivesNothing) {
  CEngineHost host;
  ASSERT_TRUE(host.Start(DefaultEngineOptions()));
  // The null second argument shows that a caller may leave out the return code, even when the
  // lookup fails.
  EXPECT_EQ(host.EngineFactory()("VEngineServer999", nullptr), nullptr);
}

}  // namespace
