// versalume-import: builds the reader's data folder from installed SWORD
// modules. See "versalume-import --help".
#include <cstring>
#include <iostream>
#include <string>

#include "core/files/paths.h"
#include "core/library/import_progress.h"
#include "import/data_folder.h"
#include "import/importer.h"
#include "import/sword_library.h"

namespace {

// Turns the command line into import options, then either lists the installed SWORD modules or
// imports them into OUTDIR and prints a summary on standard error. Arguments are applied in the
// order given, so when both --names and --no-names appear, the later one wins. Argument errors and
// import failures go through Fail and exit with status 1. Help, version, a listing and a finished
// import exit with 0.
constexpr const char* kUsage =
    "usage: versalume-import [options] OUTDIR\n"
    "\n"
    "Writes a complete data folder for Versalume (bible.dat, ot/, nt/, the word\n"
    "and names dictionaries and the units table) from installed SWORD modules.\n"
    "Folders missing above OUTDIR are made.\n"
    "\n"
    "  --module NAME       Bible or commentary module, by name or abbreviation (default KJV)\n"
    "  --dictionary NAME   topical dictionary module (default Nave)\n"
    "  --names             names dictionary from StrongsHebrew and StrongsGreek (default)\n"
    "  --no-names          write the names dictionary with its caption only\n"
    "  --psalm-titles      put each Psalm's title on a line before verse 1 (default)\n"
    "  --no-psalm-titles   leave the Psalm titles out\n"
    "  --no-word-study     leave out a tagged Bible's Strong's numbers and dictionaries\n"
    "  --curly-quotes      keep curly quotes (default: straight quotes)\n"
    "  --utf8              write the Bible in UTF-8 even when Windows-1252 holds it (a text or\n"
    "                      book names that Windows-1252 cannot hold are written in UTF-8 anyway)\n"
    "  --force             replace what an earlier import wrote into OUTDIR (never other files)\n"
    "  --sword-path DIR    SWORD data folder (default: SWORD's own search)\n"
    "  --list              list the installed modules and exit\n"
    "  --quiet             no progress on standard error\n"
    "  --progress          one line on standard output per step done:\n"
    "                      \"progress DONE TOTAL STAGE\" (books, dictionary, names, writing, done)\n"
    "  --verbose           also say what was left out of the dictionaries, and why\n"
    "  --version           print the version and exit\n";

// Prefixes the message with the tool name on standard error and returns 1, so callers can return
// its result straight from main as the exit status.
int Fail(const std::string& message) {
  std::cerr << "versalume-import: error: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  vl::import::ImportOptions options;
  bool list = false;
  bool verbose = false;
  std::string outDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument into target and advances i so the loop skips it. When the option is
    // the last argument (i + 1 == argc) it returns false and leaves target unchanged.
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    // Help and version return at once, so any arguments after them, even unknown ones, are never
    // checked.
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "versalume-import " << vl::VersionText() << "\n";
      return 0;
    } else if (arg == "--module") {
      if (!value(options.module)) return Fail("--module needs a module name\n" + std::string(kUsage));
    } else if (arg == "--dictionary") {
      if (!value(options.dictionary)) return Fail("--dictionary needs a module name\n" + std::string(kUsage));
    } else if (arg == "--sword-path") {
      if (!value(options.swordPath)) return Fail("--sword-path needs a folder\n" + std::string(kUsage));
    } else if (arg == "--names") {
      options.names = true;
    } else if (arg == "--no-names") {
      options.names = false;
    } else if (arg == "--no-word-study") {
      options.wordStudy = false;
    } else if (arg == "--psalm-titles") {
      options.psalmTitles = true;
    } else if (arg == "--no-psalm-titles") {
      options.psalmTitles = false;
    } else if (arg == "--curly-quotes") {
      options.straightQuotes = false;
    } else if (arg == "--utf8") {
      options.utf8 = true;
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--progress") {
      // Standard output gets one line per progress step, and std::endl flushes each line so a
      // process reading the pipe sees it immediately.
      options.onProgress = [](const vl::ImportProgress& p) { std::cout << vl::ProgressLine(p) << std::endl; };
    } else if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--list") {
      list = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Fail("unknown option " + arg + "\n" + std::string(kUsage));
    } else if (outDir.empty()) {
      outDir = arg;
    } else {
      return Fail("more than one OUTDIR given\n" + std::string(kUsage));
    }
  }
  try {
    // The listing is handled before OUTDIR is checked, so --list needs no OUTDIR. It honours
    // --sword-path and prints one tab-separated line per module.
    if (list) {
      vl::import::SwordLibrary library(options.swordPath);
      for (const auto& m : library.Modules()) {
        std::cout << m.name << "\t" << m.abbreviation << "\t" << m.type << "\t" << m.description << "\n";
      }
      return 0;
    }
    if (outDir.empty()) return Fail("no OUTDIR given\n" + std::string(kUsage));
    options.outDir = outDir;
    const vl::import::ImportReport report = vl::import::RunImport(options, std::cerr);
    // --verbose brings the summary back even when --quiet is given.
    if (!options.quiet || verbose) std::cerr << vl::import::Summary(report, verbose);
    return 0;
  } catch (const vl::import::ImportError& e) {
    return Fail(e.what());
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}
