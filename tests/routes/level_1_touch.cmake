add_test(NAME route_level_1_touch COMMAND playtest run ${routes}/level_1_touch.yaml --language cn --platform android)
set_tests_properties(route_level_1_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
