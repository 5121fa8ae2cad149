/*
 * Reads the settings of one portrait out of a statement's arguments. The sprite key is taken by
 * position, and the rest by key or as bare words, with the Shot's own values standing in for most
 * keys that are absent. Each argument read is marked in Args, so a misspelt key stays unread for
 * Args::CheckAllUsed to report.
 */
#include "picture/ShotArguments.h"

namespace pt {

std::vector<std::string> ReadNames(Args& args, std::string_view key) {
  const Value list = args.Get(key).value_or(std::vector<Value>());
  std::vector<std::string> names;
  for (const Value& name : list.AsList()) names.push_back(name.AsText());
  return names;
}

PortraitRequest ReadPortrait(Args& args) {
  PortraitRequest request{args.NextName("the sprite key"), {}};
  if (request.spriteKey.find('.') == std::string::npos) args.Fail("a sprite key is written \"Kind.name\"");
  Shot& shot = request.shot;
  // A side below 1 is refused and a fraction is cut off: 0.5 fails, while 256.9 becomes 256.
  const Vec2 size = args.Get("size").value_or(Vec2(shot.width, shot.height)).AsVec2();
  if (size.x < 1 || size.y < 1) args.Fail("the size must be above zero");
  shot.width = static_cast<int>(size.x);
  shot.height = static_cast<int>(size.y);
  shot.yaw = args.Number("yaw", shot.yaw);
  shot.pitch = args.Number("pitch", shot.pitch);
  shot.fieldOfView = args.Number("fov", shot.fieldOfView);
  shot.zoom = args.Number("zoom", shot.zoom);
  // A focus that counts as false is treated like a missing one and leaves shot.focus unset.
  if (const auto focus = args.Get("focus"); focus && focus->IsTrue()) {
    if (focus->Size() != 4) args.Fail("the focus is written x,y,z,radius");
    shot.focus = focus->Numbers();
  }
  if (const auto background = args.Get("background")) shot.background = background->AsColor();
  shot.groundShadow = args.Flag("shadow");
  shot.outline = args.Flag("outline");
  shot.clip = args.Name("clip");
  shot.time = args.Number("time", 0);
  shot.only = args.Name("only");
  shot.show = ReadNames(args, "show");
  shot.hide = ReadNames(args, "hide");
  return request;
}

}  // namespace pt
