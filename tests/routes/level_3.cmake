# The forest hub from a save at main mission 4: the ambush, the black market's first visit and
# its buy guide (tests/routes/level_3_market.yaml).
add_test(NAME route_level_3_market
  COMMAND playtest run ${routes}/level_3_market.yaml --save ${routes}/level_3_market_save.json --language en)
set_tests_properties(route_level_3_market PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
