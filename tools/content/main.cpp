// content_build: the command line around run_build (see docs/content-build.md).
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "content/build.h"
#include "content/cache.h"
#include "content/error.h"

// Turns the command line into BuildOptions, passes them to run_build, and turns its report into
// output and an exit status. Progress and the closing summary go to stdout, errors to stderr. Once
// parsing succeeds, the status is 0 only when the report is ok; errors gathered in the report and
// a thrown exception both give 1.
int main(int argc, char** argv) {
  content::BuildOptions options;
  CLI::App app{"Renders Houndfall's content/ (pictures, sounds, music, texts) into a build folder."};
  app.add_option("--source", options.source, "The content folder of the repository (<repo>/content)")->required();
  app.add_option("--out", options.out, "Where the built content goes (<build>/content)")->required();
  app.add_option("--cache", options.cache,
                 "Cache of rendered items shared by all builds (default: $HOUNDFALL_CONTENT_CACHE, else "
                 "~/.cache/houndfall/content)");
  app.add_option("--soundfont", options.soundfont, "General MIDI soundfont for music")->capture_default_str();
  app.add_option("-j,--jobs", options.threads, "Threads to render on (0: one per hardware thread)")
      ->capture_default_str();
  app.add_flag("-v,--verbose", options.verbose, "List every item rendered");
  // On a bad flag, and on --help too, this macro prints its text and returns from main, so nothing
  // below runs.
  CLI11_PARSE(app, argc, argv);

  options.log = [](const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  };
  try {
    const content::BuildReport report = content::run_build(options);
    for (const auto& e : report.errors) fmt::print(stderr, "error: {}\n", e);
    fmt::print("{}\n", report.summary());
    return report.ok() ? 0 : 1;
  } catch (const std::exception& e) {
    fmt::print(stderr, "error: {}\n", e.what());
    return 1;
  }
}
