#pragma once

// The developer build's key tests on an open screen: the arrow and page keys change the level of the facility
// or the cat shown. They are polled every frame while the developer tools are on.

namespace pt::KeyTests {

void TestAddFacilityLevel();
void TestAddCatXP();
// The island's own keys: the second button sends a cat where it points, Left Shift with a digit shows a
// cat's found resource, and the digits send a cat to a facility of the table chosen in the admin panel.
void IslandKeys();

}  // namespace pt::KeyTests
