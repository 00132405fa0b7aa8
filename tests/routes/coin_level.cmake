# The coin level's walkers and the gold their coins bring (tests/routes/coin_level.yaml).
add_test(NAME route_coin_level COMMAND playtest run ${routes}/coin_level.yaml --language cn)
set_tests_properties(route_coin_level PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
