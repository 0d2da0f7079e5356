/*
 * Takes a snapshot of the game just after its start and brings the game back to it between cases.
 * RememberStart runs once, before any case; Wrote gathers names that PutBackWritten undoes after a
 * case, and RestoreStart undoes loaded descriptors and user data before the next. A walk grid
 * edited in memory is only detected, and the caller then ends the game.
 */
#include "SharedStart.h"

#include "descriptors/EditorsManager.h"
#include "engine/config/Config.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "platform/system/Folders.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

namespace leveltest {

namespace fs = std::filesystem;

namespace {

fs::path UserFolder()
{
    return platform::NativePath(appGetUserFolder());
}

} // namespace

// The class declares temp before folder, so the path exists when folder takes it.
SharedStart::SharedStart(std::string suiteName) : suite(std::move(suiteName)), folder(temp.Path())
{
}

void SharedStart::RememberStart()
{
    loadedAtStart = Game::gEditorsManager->LoadedFiles.Count();
    for (const auto& entry : Game::gEditorsManager->Editors) {
        editorsAtStart.insert(entry.key.Chars());
    }
    animationFiles = gGame->animationFiles;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(UserFolder())) {
        if (entry.is_regular_file()) {
            userFiles[entry.path()] = testsupport::TempDir::Read(entry.path());
        }
    }
}

void SharedStart::PutBackWritten()
{
    const fs::path game = KELVORS_GAME_DIR;
    for (const std::string& name : written) {
        fs::remove(Work() / name);
        if (name == "game.ini") {
            fs::copy_file(game / name, Work() / name);
        } else if (fs::exists(game / name)) {
            // A name the build does not have is simply removed.
            fs::create_symlink(game / name, Work() / name);
        }
    }
    written.clear();
}

void SharedStart::RestoreStart() const
{
    ForgetLaterDescriptors();
    gGame->animationFiles = animationFiles;
    const fs::path user = UserFolder();
    // Emptying the folder first also removes files that a case added.
    fs::remove_all(user);
    fs::create_directories(user);
    for (const auto& [file, bytes] : userFiles) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    gGame->players.Clear();
    // Needs the user files written back above.
    gGame->LoadPlayers(gGame->players);
    gGame->LoadSettings();
}

void SharedStart::ForgetLaterDescriptors() const
{
    Game::EditorsManager& editors = *Game::gEditorsManager;
    // Names are gathered first, because removing entries would disturb the loop over them.
    std::vector<String> later;
    for (const auto& entry : editors.Editors) {
        if (!editorsAtStart.count(entry.key.Chars())) {
            later.push_back(entry.key);
        }
    }
    for (const String& name : later) {
        editors.RemoveEditor(name);
    }
    // Later loads stand at the end: with 12 at the start and 15 now, the last three go.
    while (editors.LoadedFiles.Count() > loadedAtStart) {
        editors.LoadedFiles.RemoveAt(editors.LoadedFiles.Count() - 1);
    }
}

bool SharedStart::WalkGridChanged()
{
    const auto* level = Game::ObjectAs<Game::Level>(gGame->currentLevel);
    const auto* map = level ? Game::ObjectAs<Game::LevelMap>(level->levelMap) : nullptr;
    if (map == nullptr || !map->pathMap) {
        return false;
    }
    const PathMap& kept = *map->pathMap.Get();
    // A fresh load from the file is the measure for the grid kept in memory.
    const std::unique_ptr<PathMap> file(
        PathMap::Load(Game::Level::MapPath(level->levelNumber), 1024.0f, 768.0f));
    const auto sameKind = [](const NavCell& a, const NavCell& b) { return a.value == b.value; };
    return kept.cellWidth != file->cellWidth || kept.cellHeight != file->cellHeight ||
           !std::equal(kept.cells.begin(), kept.cells.end(), file->cells.begin(), file->cells.end(),
                       sameKind);
}

} // namespace leveltest
