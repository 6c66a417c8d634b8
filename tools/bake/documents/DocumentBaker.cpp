/*
 * Turns YAML files into MessagePack assets, and later has the engine load them to find mistakes.
 * Plan's jobs compose the documents of a file and emit each through ToAsset. Check loads the
 * catalogued assets that came from these files; when one fails by its own mistake, Locate composes
 * its file again and follows the engine's pointer back to the line in the YAML.
 */
#include "bake/documents/DocumentBaker.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/documents/Placement.h"
#include "engine/asset/Assets.h"
#include "engine/core/Log.h"

namespace Bake {
namespace {

bool IsInFolder(const std::string& path) {
    return path.find('/') != path.npos;
}

/// Any text that looks like a path may be one; the packer keeps those that are.
void CollectReferences(const Value& value, std::vector<std::string>& references) {
    if (value.IsText() && IsInFolder(value.AsText())) {
        references.push_back(value.AsText());
    } else if (value.IsList()) {
        for (const Value& item : value.AsList()) {
            CollectReferences(item, references);
        }
    } else if (value.IsMap()) {
        for (const Value::Member& member : value.AsMap()) {
            CollectReferences(member.value, references);
        }
    }
}

void NameChildrenAfterKeys(Value& object) {
    Value* children = object.Find("children");
    if (!children) {
        return;
    }
    for (Value& child : children->AsList()) {
        // A name that is already there wins over the key, and a list cannot serve as a name.
        const Value* key = child.Find("key");
        if (key && !key->IsList() && !child.Find("name")) {
            child.Set("name", *key);
        }
        NameChildrenAfterKeys(child);
    }
}

/// Follows a pointer such as "/children/2/Image" as far as it leads. A key may itself hold slashes.
const Value& Follow(const Value& value, std::string_view pointer) {
    // The key must fill whole steps of the pointer: "/children/2" leads to "children" but not to
    // "child".
    const auto leadsTo = [&](const std::string& key) {
        return pointer == '/' + key || pointer.starts_with('/' + key + '/');
    };
    const Value* next = nullptr;
    size_t stepLength = 0;
    const auto consider = [&](const std::string& key, const Value& member) {
        // Prefers the longest key that fits. For "/a/b/c" the key "a" sets stepLength to 2; "a/b",
        // with 3 letters, then beats it and sets 4, which leaves "/c". In the opposite order "a"
        // has 1 letter against 4 and loses.
        if (leadsTo(key) && key.size() >= stepLength) {
            next = &member;
            stepLength = key.size() + 1;
        }
    };
    if (value.IsMap()) {
        for (const auto& [key, member] : value.AsMap()) {
            consider(key, member);
        }
    } else if (value.IsList()) {
        for (size_t index = 0; index < value.AsList().size(); ++index) {
            consider(std::to_string(index), value.AsList()[index]);
        }
    }
    // An empty pointer fits no key, which ends the recursion. A pointer that leads nowhere ends at
    // the last value it reached, so there is still a line to report.
    return next ? Follow(*next, pointer.substr(stepLength)) : value;
}

/// The asset's own mistake, as opposed to one in something that it refers to.
std::optional<Engine::ContentError> OwnMistake(const std::exception& loadFailure) {
    // Looks at the exception nested directly in the failure. When nothing is nested,
    // rethrow_if_nested returns and the result is empty as well.
    try {
        std::rethrow_if_nested(loadFailure);
    } catch (const Engine::ContentError& error) {
        return error;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::vector<Job> DocumentBaker::Plan(const ContentFolder& content) {
    return JobPerFile(Files(content), [](Workbench& bench, const std::string& file) {
        for (Document& document : Composer::Compose(bench, file)) {
            bench.Emit(ToAsset(std::move(document)));
        }
    });
}

void DocumentBaker::Check(const ContentFolder& content, const Catalogue& catalogue) {
    const std::vector<std::string> files = Files(content);
    std::vector<ContentError> mistakes;
    std::vector<ContentError> otherFailures;
    for (const auto& [path, asset] : catalogue) {
        // The catalogue may hold assets whose source is not one of these files; they are passed
        // over.
        if (std::ranges::count(files, asset.source.File()) == 0) {
            continue;
        }
        try {
            Engine::Assets::LoadAny(path);
        } catch (const std::exception& failure) {
            if (const std::optional<Engine::ContentError> mistake = OwnMistake(failure)) {
                mistakes.push_back(Locate(*mistake, asset, content));
            } else {
                otherFailures.emplace_back(asset.source, Engine::Log::Describe(failure));
            }
        }
    }

    // One mistake fails everything that refers to it; the echoes would only bury it.
    ContentError::ThrowIfAny(mistakes);
    ContentError::ThrowIfAny(otherFailures);
}

std::vector<std::string> DocumentBaker::Files(const ContentFolder& content) const {
    std::vector<std::string> files;
    for (const std::string& folder : folders_) {
        std::ranges::copy(content.List(folder, ".yaml"), back_inserter(files));
    }
    return files;
}

Asset ToAsset(Document document) {
    Asset asset{.path = document.path, .extension = '.' + document.kind, .source = document.body.Where()};
    // For example, `screen Menu/Main` gets the path "Screens/Menu/Main" and the bundle
    // "Menu/Main", which Emit turns into "menu_main".
    if (document.kind == "screen" || document.kind == "scene") {
        asset.path = (document.kind == "screen" ? "Screens/" : "Scenes/") + document.path;
        asset.extension = ".template";
        asset.bundle = document.path;
    }
    if (asset.extension == ".template") {
        if (!document.body.Find("name")) {
            // The last step of the path, here "Main". Without a slash npos + 1 wraps to 0, and the
            // whole path is the name.
            document.body.Set("name", Value(asset.path.substr(asset.path.rfind('/') + 1), asset.source));
        }
        // Both steps change the body, so they must come before it is written as MessagePack.
        NameChildrenAfterKeys(document.body);
        GatherPlacement(document.body);
    }
    CollectReferences(document.body, asset.references);
    Engine::Json::to_msgpack(document.body.ToJson(), asset.bytes);
    return asset;
}

ContentError Locate(const Engine::ContentError& error, const Asset& asset, const ContentFolder& content) {
    // A bench of its own, whose notes and assets are dropped afterwards.
    Workbench bench(content);
    for (const Document& document : Composer::Compose(bench, asset.source.File())) {
        // ToAsset gets a copy, so `document.body` is still as composed. If `left` was written
        // straight on an object, "/RectTransform/left" finds no RectTransform there and stops at
        // that object.
        if (ToAsset(document).path == asset.path) {
            return ContentError(Follow(document.body, error.where).Where(), error.reason)
                .WithNote(asset.source, fmt::format("in {} at {}", asset.path, error.where));
        }
    }
    // Reached when composing the file again yields no document with this path.
    return {asset.source, error.what()};
}

}  // namespace Bake
