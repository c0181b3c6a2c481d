// Runs a fuzz target on saved inputs without libFuzzer, so that the g++ builds replay the seed
// corpus and the saved crash inputs as a test:
//
//   fuzz_NAME_replay PATH...
//
// Each PATH is an input file or a folder of them (read recursively, in name order; names that
// start with '.' are left out). Each input gets a buffer of exactly its size, as under
// libFuzzer, so that the sanitizers see a read past its end. A target that aborts or a sanitizer
// report fails the run; so does a path that cannot be read, a target result other than 0 or -1,
// or no input at all.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Defined only by the targets that set up state once.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

// The input files below `path`, or false with a message.
bool CollectInputs(const fs::path& path, std::vector<fs::path>* inputs) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) {
    fprintf(stderr, "replay: %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  if (fs::is_regular_file(status)) {
    inputs->push_back(path);
    return true;
  }
  if (!fs::is_directory(status)) {
    fprintf(stderr, "replay: %s: neither a file nor a folder\n", path.c_str());
    return false;
  }
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
    if (IsHidden(it->path())) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) found.push_back(it->path());
  }
  if (error) {
    fprintf(stderr, "replay: %s: %s\n", path.c_str(), error.message().c_str());
    return false;
  }
  std::sort(found.begin(), found.end());
  inputs->insert(inputs->end(), found.begin(), found.end());
  return true;
}

bool ReadInput(const fs::path& path, std::vector<char>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PATH...  (input files or folders of them)\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!CollectInputs(argv[i], &inputs)) return 1;
  }
  if (inputs.empty()) {
    fprintf(stderr, "replay: no inputs found\n");
    return 1;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

  std::vector<char> bytes;
  for (const fs::path& path : inputs) {
    if (!ReadInput(path, &bytes)) {
      fprintf(stderr, "replay: %s: cannot be read\n", path.c_str());
      return 1;
    }
    printf("replay: %s (%zu bytes)\n", path.c_str(), bytes.size());
    fflush(stdout);  // names the input that a crash interrupts
    const auto data = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), data.get());
    const int result = LLVMFuzzerTestOneInput(data.get(), bytes.size());
    if (result != 0 && result != -1) {
      fprintf(stderr, "replay: %s: the target returned %d\n", path.c_str(), result);
      return 1;
    }
  }
  printf("replay: %zu inputs, none failed\n", inputs.size());
  return 0;
}
