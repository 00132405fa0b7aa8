// The online half of the save base's requests: a new game, a load and the two stores go to the
// game server through the server link, a routine waits for the answer (its time-out counts game
// time and real time), and a failure (no network, a time-out, a lost connection, or a reply that
// was not taken) shows the no-network pop-up whose button repeats the request; after a refusal
// it logs in again first.
//
//   if (GameSettings::Current().isNet)
//     return StartOnlineSaveRequest(*this, OnlineSave::Load, sendTimeOut,
//                                   [this] { LoadNetOverCall(); }, [this] { LoadMemeryData(); });
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/day_clock.h"

#include <functional>
#include <string>

namespace game {

enum class OnlineSave { Reset, Load, Store, BuyShopStore };

/// The request's JSON text, with the live save data for the stores (and, for Store, the clock's
/// hour copied into it first).
std::string OnlineSaveRequestText(eng::World& world, OnlineSave kind);

/// Applies a reply on the main thread. Status 0: a reset or load replaces the save data (a load
/// also sets the clock's hour). A load answered 1 (no save on the server) keeps the local save.
/// True when the reply was taken so; any other status changes nothing, is logged and gives false.
/// `statusCode`, when given, receives the reply's status (-1 when it has none). Throws when a
/// status-0 reset or load carries no readable save.
bool ApplyOnlineSaveReply(eng::World& world, OnlineSave kind, const std::string& reply, int* statusCode = nullptr);

/// Sends the request and waits for it as a routine of `owner`: `hook` once the data is in place;
/// on no network, a time-out (once `timeoutSeconds` of game time and as many real seconds have
/// passed), a failure or a reply not taken, the no-network pop-up, whose button runs `retry`
/// (only while `owner` still exists). When the server refused the request (its login lapsed or
/// came from elsewhere) the button sends a new login first, which the link serves before the
/// repeated request.
eng::RoutineHandle StartOnlineSaveRequest(eng::Component& owner, OnlineSave kind, double timeoutSeconds,
                                          std::function<void()> hook, std::function<void()> retry);

}  // namespace game
