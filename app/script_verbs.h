#pragma once

namespace lexiburst::app {

// The script verbs only the game can place (see README):
//   N trace r,c r,c ...   a drag through those board cells' centres, as the
//                         board lays them out at frame N: down on the first,
//                         held a frame, then one cell a frame, released on
//                         the last; a cell not on the board is an error of
//                         that line.
//   N tap NAME            a touch down and up on the centre of the one
//                         active UI object of that name.
void RegisterScriptVerbs();

}  // namespace lexiburst::app
