// The storeroom door; for now the closed door as the back room shows it.
#include "pictures/back_room.h"
#include "pictures/paint.h"
#include "films/sequences.h"

namespace assets {

Image DoorFrame(int /*k*/) { return Crop(RenderBackRoom({}), 184, 97, 76, 125); }

}  // namespace assets
