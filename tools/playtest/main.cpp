// playtest: runs the real game on real content without a person (check, run, monkey).
#include "commands.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  playtest::Options o;
  CLI::App cli{"Plays the game without a person"};
  cli.require_subcommand(1);
  auto common = [&](CLI::App* c) {
    c->add_option("--seed", o.settings.seed, "Seed of the random source");
    c->add_option("--platform", o.settings.platform, "desktop, android or ios")->check(CLI::IsMember({"desktop", "android", "ios"}));
    c->add_option("--language", o.settings.language, "en, cn or tw")->check(CLI::IsMember({"en", "cn", "tw"}));
    c->add_option("--save", o.save, "Save file to start from")->check(CLI::ExistingFile);
    c->add_option("--data-dir", o.settings.dataDir, "Keep what the run wrote here (default: a fresh temporary folder)");
    c->add_flag("--stats", o.stats, "Print CPU time per frame and peak memory at the end");
  };
  auto* check = cli.add_subcommand("check", "Load every scene and template strictly");
  common(check);
  std::string route;
  auto* run = cli.add_subcommand("run", "Play a walkthrough route");
  run->add_option("route", route, "Route file (tests/routes/...)")->required()->check(CLI::ExistingFile);
  run->add_option("--shots", o.shots, "Keep a picture after every step in this folder");
  common(run);
  std::string scene;
  int frames = 5000;
  auto* monkey = cli.add_subcommand("monkey", "Random keys, clicks and touches");
  monkey->add_option("scene", scene, "Scene to start in")->required();
  monkey->add_option("--frames", frames, "Frames to run");
  common(monkey);
  CLI11_PARSE(cli, argc, argv);

  o.settings.headless = true;
  if (*check) return playtest::Check(o);
  if (*run) return playtest::Run(o, route);
  if (*monkey) return playtest::Monkey(o, scene, frames);
  return 2;
}
