# The story yard from saves, by keys and mouse (tests/routes/story_yard_*.yaml).
add_test(NAME route_story_yard_keeper
  COMMAND playtest run ${routes}/story_yard_keeper.yaml --save ${routes}/story_yard_keeper_save.json --language en)
set_tests_properties(route_story_yard_keeper PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
