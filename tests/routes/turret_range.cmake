# The turret against twenty walkers, from a save with two power cells (tests/routes/turret_range.yaml).
add_test(NAME route_turret_range COMMAND playtest run ${routes}/turret_range.yaml --save ${routes}/wind_yard_save.json --stats)
set_tests_properties(route_turret_range PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
