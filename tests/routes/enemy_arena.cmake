# Every kind of the enemy arena killed by the armed hero as its box sends it (tests/routes/enemy_arena.yaml).
add_test(NAME route_enemy_arena COMMAND playtest run ${routes}/enemy_arena.yaml --language cn)
set_tests_properties(route_enemy_arena PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
# Random keys and clicks about the arena while its boxes send their kinds and the placed ones fight:
# a run that logs an error fails.
add_test(NAME playtest_monkey_enemy_arena COMMAND playtest monkey EnemyArena --frames 5000)
set_tests_properties(playtest_monkey_enemy_arena PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
