#pragma once

// The developer build's key tests on an open screen: the arrow and page keys change the level of the facility
// or the cat shown. They are polled every frame while the developer tools are on.

namespace pt::KeyTests {

void TestAddFacilityLevel();
void TestAddCatXP();

}  // namespace pt::KeyTests
