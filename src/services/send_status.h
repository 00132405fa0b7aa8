// Where a request to the game server stands: the one thing callers poll, once a frame.
#pragma once

namespace game {

enum class SendStatus {
  Start = 0,       ///< In progress (or waiting for the one before it).
  Over = 1,        ///< Answered; the reply has been applied.
  DisConnect = 2,  ///< Failed, refused by the link or timed out.
  NoNet = 3,       ///< The network probe failed; no connection to the server was tried.
};

}  // namespace game
