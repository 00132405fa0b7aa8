// The story texts of content/Dialog_Text pass the check that `playtest check` runs (see
// story/story_text_check.h for its rules), so a broken text fails the tests before a playtest. The
// Traditional Chinese texts come from the content build, as they do for the game.
#include "engine/core/resources.h"
#include "story/story_text_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(StoryTexts, PassThePlaytestCheck) {
  const std::filesystem::path content = std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content";
  ASSERT_TRUE(std::filesystem::is_directory(content / "Dialog_Text")) << content / "Dialog_Text" << " is missing";
  ASSERT_TRUE(std::filesystem::is_directory(content / "Images" / "Head_Icon"))
      << content / "Images" / "Head_Icon" << " is missing";
  eng::Resources::SetRoots({content, std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"});
  for (const std::string& problem : game::CheckStoryTexts()) ADD_FAILURE() << "content/" << problem;
}

}  // namespace
