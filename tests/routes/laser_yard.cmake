# The laser yard by keys and mouse (tests/routes/laser_yard.yaml), and a room of twenty beams
# stood in for a few seconds (tests/routes/laser_beams.yaml), whose frame figures `--stats` gives.
add_test(NAME route_laser_yard COMMAND playtest run ${routes}/laser_yard.yaml --language cn)
set_tests_properties(route_laser_yard PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
add_test(NAME route_laser_beams COMMAND playtest run ${routes}/laser_beams.yaml --stats)
set_tests_properties(route_laser_beams PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
