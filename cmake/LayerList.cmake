# The order of the code: a folder may include and link only folders listed before it.
set(HOUNDFALL_LAYERS
  engine/core engine/physics engine/animation engine/render engine/ui engine/audio
  engine/content engine/platform
  services player world enemies ui mechanisms story shop puzzles bosses rooms levels
  app)
