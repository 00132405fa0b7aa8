# The town hub from saves: the dawn arrival, and the stone door's wheels by mouse and by touch
# (tests/routes/level_2_*.yaml).
add_test(NAME route_level_2_arrival
  COMMAND playtest run ${routes}/level_2_arrival.yaml --save ${routes}/level_2_arrival_save.json --language en)
add_test(NAME route_level_2_door
  COMMAND playtest run ${routes}/level_2_door.yaml --save ${routes}/level_2_door_save.json --language cn)
add_test(NAME route_level_2_door_touch
  COMMAND playtest run ${routes}/level_2_door_touch.yaml --save ${routes}/level_2_door_save.json --language tw --platform android)
# The first visit to the shopkeeper: story_4 at his door, his room, the buy guide and the
# change-gun guide.
add_test(NAME route_level_2_shop
  COMMAND playtest run ${routes}/level_2_shop.yaml --save ${routes}/level_2_arrival_save.json --language en)
set_tests_properties(route_level_2_arrival route_level_2_door route_level_2_door_touch route_level_2_shop PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# The mend mission: both walls built under the waves; and a wall let fall, the mission-failed
# layer and its try-again.
add_test(NAME route_level_2_mend
  COMMAND playtest run ${routes}/level_2_mend.yaml --save ${routes}/level_2_mend_save.json --language cn)
add_test(NAME route_level_2_mend_fail
  COMMAND playtest run ${routes}/level_2_mend_fail.yaml --save ${routes}/level_2_mend_save.json --language en)
set_tests_properties(route_level_2_mend route_level_2_mend_fail PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
