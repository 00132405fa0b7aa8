# Death in Level_1, the game-over layer, "try again" and the level played to Level_2
# (tests/routes/level_1_death.yaml).
add_test(NAME route_level_1_death COMMAND playtest run ${routes}/level_1_death.yaml --language cn)
set_tests_properties(route_level_1_death PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
