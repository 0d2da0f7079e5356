#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>

namespace Game {
class EditorsManager;
}

namespace datatool {

// A fresh descriptor registry, the game's one while the scope lasts.
class RegistryScope {
public:
    RegistryScope();
    ~RegistryScope();
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;

    // Loads a descriptor file; a reading error goes to err, prefixed with
    // the command's name, and gives false.
    bool Load(const std::string& path, std::ostream& err, const char* command);
    // The start-up's object catalogue, with a particle row for each ".pyro"
    // file of the directory index (none without one); the names it added.
    std::set<std::string> BuildCatalogue(const std::filesystem::path& index);
    const Game::EditorsManager& Get() const { return *m_registry; }

private:
    std::unique_ptr<Game::EditorsManager> m_registry;
    Game::EditorsManager* m_previous;
};

// Every descriptor of the registry in name order but those left out, one
// line each: name, class, then Member=value for each member, tab-separated; a
// level's placed objects follow it on lines that start with a tab.
void PrintEditors(const Game::EditorsManager& registry, std::ostream& out,
                  const std::set<std::string>& leftOut = {});

} // namespace datatool
