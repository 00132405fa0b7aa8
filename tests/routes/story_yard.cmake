# The story yard from saves, by keys and mouse (tests/routes/story_yard_*.yaml).
# The works and the second yard behind the laboratory door, from a save at main mission 20.
add_test(NAME route_story_yard
  COMMAND playtest run ${routes}/story_yard.yaml --save ${routes}/story_yard_save.json --language en)
set_tests_properties(route_story_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
foreach(stretch keeper forest desert)
  add_test(NAME route_story_yard_${stretch}
    COMMAND playtest run ${routes}/story_yard_${stretch}.yaml --save ${routes}/story_yard_${stretch}_save.json --language en)
  set_tests_properties(route_story_yard_${stretch} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
# The shop front again with touches on a phone, in Traditional Chinese.
add_test(NAME route_story_yard_keeper_touch
  COMMAND playtest run ${routes}/story_yard_keeper_touch.yaml --save ${routes}/story_yard_keeper_save.json --language tw --platform android)
set_tests_properties(route_story_yard_keeper_touch PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_story_yard_trade
  COMMAND playtest run ${routes}/story_yard_trade.yaml --save ${routes}/story_yard_desert_save.json --language en)
set_tests_properties(route_story_yard_trade PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_story_yard_food
  COMMAND playtest run ${routes}/story_yard_food.yaml --save ${routes}/story_yard_food_save.json --language en)
set_tests_properties(route_story_yard_food PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
