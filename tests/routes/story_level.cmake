# The story level made by following "Adding a level" (tests/routes/story_level.yaml).
add_test(NAME route_story_level
  COMMAND playtest run ${routes}/story_level.yaml --save ${routes}/story_level_save.json --language cn)
set_tests_properties(route_story_level PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
