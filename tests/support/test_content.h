#pragma once

#include <string>

#include "orvane/content/builder/content_builder.h"

#include "support/temp_folder.h"

namespace Orvane::Testing {

/// An app whose content a test writes, and then loads by key through the real package:
///
///     TestContent content;
///     content.Add("Coin.prefab", R"({"components": {"DynamicLoadObject": {}}})").Start();
class TestContent {
public:
    /// Fills the process's settings, and points the host at the app that Build makes.
    TestContent();

    /// Offline, for the assembly "Orvane", under which a test program's own classes register.
    ValueMap appConfig;
    AssetsKit::ContentBuild build;

    /// A ".json" key is a configuration file, and gets protected.
    TestContent& Add(const std::string& key, std::string_view bytes);
    /// The framework's own templates, as the UI manager's; what the test adds wins over them.
    TestContent& AddFramework();
    /// The content folder, for files in other places.
    const TempFolder& source() const { return source_; }

    Manifest Build();
    /// Builds, and runs start-up as far as the asset map.
    void Start();
    /// Runs start-up on what was built before.
    static void RunStartUp();

private:
    TempFolder source_;
    TempFolder output_;
};

/// Those that the asset manager counts, of all keys together.
int HeldReferences();
/// The objects of every loaded scene, shown or not.
std::size_t SceneObjects();

}  // namespace Orvane::Testing
