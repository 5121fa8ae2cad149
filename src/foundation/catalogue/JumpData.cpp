/*
 * Fills the jump timings from the catalogue file that FileName names, passing on the read's
 * result.
 */
#include "foundation/catalogue/JumpData.h"

#include "foundation/catalogue/CatalogueFiles.h"

namespace pt {

bool JumpData::Load() { return CatalogueFiles::Read(FileName, *this); }

}  // namespace pt
