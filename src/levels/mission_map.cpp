#include "levels/mission_map.h"

#include "engine/core/game_object.h"

#include <string>

namespace game {

void MapRow::Describe(eng::Type<MapRow>& type) {
  type.Field("mission", &MapRow::mission)
      .Field("status", &MapRow::status)
      .Field("show", &MapRow::show)
      .Field("hide", &MapRow::hide)
      .Field("produce", &MapRow::produce)
      .Field("stopProducing", &MapRow::stopProducing)
      .Field("stopRandomBoxes", &MapRow::stopRandomBoxes)
      .Field("petDog", &MapRow::petDog);
}

}  // namespace game

namespace eng {

void FieldCodec<game::MissionSpan>::Load(game::MissionSpan& f, const Value& v, LoadContext&) {
  if (v.IsList()) {
    if (v.Items().size() != 2) throw LoadError(v.mark(), "a span is [from, to]");
    f.from = static_cast<int>(v.Items()[0].AsInt());
    f.to = static_cast<int>(v.Items()[1].AsInt());
  } else if (const std::string& text = v.AsString(); !text.empty() && text.back() == '+') {
    f.from = static_cast<int>(Value::Scalar(text.substr(0, text.size() - 1), v.mark()).AsInt());
    f.to = INT_MAX;
  } else {
    f.from = f.to = static_cast<int>(v.AsInt());
  }
  if (f.from > f.to) throw LoadError(v.mark(), "a span's start lies after its end");
}

}  // namespace eng
