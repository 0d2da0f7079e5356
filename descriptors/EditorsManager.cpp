// STAND-IN until the object-descriptor subsystem exists.
#include "descriptors/EditorsManager.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"

namespace Game {

EditorsManager* gEditorsManager = nullptr;

int32_t EditorsManager::LoadEditorsFile(const String& fileName)
{
    for (int32_t i = 0; i < m_files.Count(); ++i) {
        if (m_files.At(i).ToLower() == fileName.ToLower()) {
            return i;
        }
    }
    if (!FileExists(fileName.Chars())) {
        LogPrintf("Descriptor file %s does not exist\n", fileName.Chars());
    }
    m_files.Add(fileName);
    return m_files.Count() - 1;
}

} // namespace Game
