# The level made by following "Adding a level" (tests/routes/kit_level.yaml).
add_test(NAME route_kit_level
  COMMAND playtest run ${routes}/kit_level.yaml --save ${routes}/kit_level_save.json --language cn)
set_tests_properties(route_kit_level PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
