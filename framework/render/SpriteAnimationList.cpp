#include "engine/config/Log.h"
#include "engine/files/DecodedFiles.h"
#include "engine/files/UnreadableFile.h"
#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "framework/render/SpriteAnimationReader.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The animation's "name" in lower case; empty without one.
String AnimationName(AnimationXmlReader& reader)
{
    String name;
    for (int32_t i = 0; i < reader.attributeCount; ++i) {
        const XmlBinAttribute& attribute = reader.GetAttribute(i);
        if (attribute.nameId == reader.name) {
            name = Convert::ToString(attribute.GetString()).ToLower();
        }
    }
    return name;
}

// A description file's animations as read, under their keys, with the
// engine path whose folder began the keys: what a later start of the game
// copies while the file stays the same.
struct ReadFile {
    String path;
    std::vector<std::pair<String, SpriteAnimationRead>> animations;
};

decodedfiles::Store<ReadFile>& ReadFiles()
{
    static decodedfiles::Store<ReadFile> store;
    return store;
}

// Where a file stands in the list; a file read outside it comes after all.
constexpr size_t kUnlisted = SIZE_MAX;

void ReadEarlierFiles(const String& key, size_t before);

// Of two descriptions of one name the earlier listed is kept, as when all
// were read at once: the files listed before this one that may describe the
// name are read first.
void AddAnimation(const String& key, const EngineRef<SpriteAnimation>& animation, size_t listed)
{
    ReadEarlierFiles(key, listed);
    if (!Resources::AddSpriteAnimation(key, animation)) {
        LogPrintf("Sprite animations: \"%s\" is described twice; the first is kept", key.Chars());
    }
}

// Each animation is entered as it is read, and kept as read in `read`.
void ReadAnimations(AnimationXmlReader& reader, const String& folder, const String& base,
                    ReadFile& read, size_t listed)
{
    while (reader.Read()) {
        if (!reader.IsStartOf(reader.animation)) {
            continue;
        }
        const String key = folder + AnimationName(reader);
        reader.PushScope();
        EngineRef<SpriteAnimation> animation = SpriteAnimation::Create(reader, base);
        reader.PopScope();
        read.animations.emplace_back(key, animation->AsRead());
        AddAnimation(key, animation, listed);
    }
}

bool AddKept(const decodedfiles::FileKey& key, const String& path, size_t listed)
{
    std::shared_ptr<const ReadFile> kept = ReadFiles().Find(key);
    if (!kept || kept->path != path) {
        return false;
    }
    for (const auto& [name, read] : kept->animations) {
        AddAnimation(name, EngineRef<SpriteAnimation>(new SpriteAnimation(read)), listed);
    }
    return true;
}

void AddFileNames(XmlBinReader& list, std::vector<String>& paths)
{
    for (int32_t i = 0; i < list.attributeCount; ++i) {
        const XmlBinAttribute& attribute = list.GetAttribute(i);
        if (attribute.GetName() == String("filename")) {
            paths.push_back(Convert::ToString(attribute.GetString()));
        }
    }
}

// The "filename" of every "animation" element of the list, in document
// order. A long list grows by doubling: a fixed growth step moved every
// earlier name at each step. None, with the reason logged, when the list
// cannot be read whole or names nothing.
std::optional<std::vector<String>> ListedFiles(const String& listPath)
{
    if (LogUnreadableFile("Sprite animations: the list", listPath.Chars())) {
        return std::nullopt;
    }
    XmlBinReader list;
    list.Load(listPath, false);
    std::vector<String> paths;
    try {
        while (list.Read()) {
            if (list.nodeType == XmlBinReader::Start && list.GetName() == String("animation")) {
                AddFileNames(list, paths);
            }
        }
    } catch (const ProgramError& error) {
        LogPrintf("Sprite animations: \"%s\" stopped at a bad value (%s)", listPath.Chars(),
                  error.what());
        return std::nullopt;
    }
    if (list.StoppedAtDamage() || paths.empty()) {
        LogPrintf("Sprite animations: the list %s %s", listPath.Chars(),
                  paths.empty() ? "names no description file" : "stops short at damage");
        return std::nullopt;
    }
    return paths;
}

// What a description file's keys begin with: its folder as a key, or the
// whole key of a file outside any folder.
String KeyPrefix(const String& path)
{
    const String normal = Resources::Key(path);
    const String folder = normal.Substring(0, normal.LastIndexOf('\\') + 1);
    return folder.IsEmpty() ? normal : folder;
}

// The listed description files not read yet, by their key prefix, each with
// its place in the list.
using UnreadFiles = std::map<std::string, std::vector<std::pair<size_t, String>>>;

UnreadFiles& Unread()
{
    static UnreadFiles unread;
    return unread;
}

void ReadDescriptionFile(const String& path, size_t listed);

// A name's animation lies in a file of one of the folders its key passes
// through (names may hold '\\'); of those not read yet, the ones listed
// before `before` are read, in the list's order.
void ReadEarlierFiles(const String& key, size_t before)
{
    std::vector<std::pair<size_t, String>> files;
    const std::string text = key.Chars();
    for (size_t end = text.find('\\'); end != std::string::npos; end = text.find('\\', end + 1)) {
        const auto found = Unread().find(text.substr(0, end + 1));
        if (found == Unread().end()) {
            continue;
        }
        auto& waiting = found->second;
        const auto later = std::partition(waiting.begin(), waiting.end(),
                                          [&](const auto& file) { return file.first < before; });
        files.insert(files.end(), waiting.begin(), later);
        waiting.erase(waiting.begin(), later);
        if (waiting.empty()) {
            Unread().erase(found);
        }
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [listed, path] : files) {
        ReadDescriptionFile(path, listed);
    }
}

void ReadFilesFor(const String& key)
{
    ReadEarlierFiles(key, kUnlisted);
}

void ReadDescriptionFile(const String& path, size_t listed)
{
    const std::optional<decodedfiles::FileKey> key = decodedfiles::KeyOf(path.Chars());
    if (key && AddKept(*key, path, listed)) {
        return;
    }
    const int32_t dot = path.LastIndexOf('.');
    const String base = dot >= 0 ? path.Substring(0, dot) : path;
    AnimationXmlReader reader;
    auto read = std::make_shared<ReadFile>();
    read->path = path;
    try {
        reader.Load(path, false);
        ReadAnimations(reader, KeyPrefix(path), base, *read, listed);
    } catch (const ProgramError& error) {
        LogPrintf("Sprite animations: \"%s\" stopped at a bad value (%s); the animations "
                  "before it are kept",
                  path.Chars(), error.what());
        return;
    }
    if (key) {
        ReadFiles().Add(*key, std::move(read));
    }
}

} // namespace

// Only the list is read now: most descriptions belong to screens and levels
// met later, and reading them all made the start wait.
bool LoadSpriteAnimations()
{
    Unread().clear();
    const std::optional<std::vector<String>> listed = ListedFiles(String(kSpriteAnimationList));
    if (!listed) {
        return false;
    }
    const std::vector<String>& paths = *listed;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string prefix = KeyPrefix(paths[i]).Chars();
        if (prefix.ends_with('\\')) {
            Unread()[prefix].emplace_back(i, paths[i]);
        } else {
            ReadDescriptionFile(paths[i], i);
        }
    }
    Resources::SetSpriteAnimationSource(ReadFilesFor);
    return true;
}

void LoadSpriteAnimationFile(const String& path)
{
    ReadDescriptionFile(path, kUnlisted);
}
