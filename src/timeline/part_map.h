// Where the six dress parts of a bicycle clip stand, and how a screen puts the chosen parts and the
// painted layers of the current slot back on its bicycle.
#pragma once

#include <memory>
#include <string_view>

namespace brimlo {

class BitmapData;
class Sprite;
struct PaintedLayers;

/// The part clip of part 1 to 6 below a bicycle clip of the given model. The big moulded bodies of
/// models 13 and 14 carry one part themselves.
std::string_view partPath(int model, int part);

/// Moves each part clip of the bicycle to the frame chosen for the current model, and stops it there.
/// Part clips that the bicycle lacks are skipped.
void applyPartFrames(Sprite& bike);

/// Lays the painted body and fender of the current slot over what the bicycle's paint layers hold.
void applyPaintedLayers(Sprite& bike);

/// Lays the two painted layers over what the bicycle's paint layers hold; a missing picture adds nothing.
void attachPaintedLayers(Sprite& bike, const PaintedLayers& layers);

/// Takes every painted layer off the bicycle's paint holders.
void clearPaintedLayers(Sprite& bike);

/// Adds, on top of the container, a new bitmap that shares the pixels of `picture`.
void justSave(Sprite& container, const std::shared_ptr<BitmapData>& picture);

} // namespace brimlo
