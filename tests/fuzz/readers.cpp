// Feeds one input to one reader of outside bytes, chosen by the ORVANE_FUZZ_READER variable.
// A reader may reject its input with an Error, and with nothing else: anything that escapes, and
// any crash, leak or undefined behaviour, is a fault. Where a check would stop almost every input
// (a signature, a checksum, a cipher), the row also feeds the bytes to what lies behind it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "orvane/base/compression/gzip.h"
#include "orvane/base/crypto/aes.h"
#include "orvane/base/crypto/digest.h"
#include "orvane/base/crypto/encoding.h"
#include "orvane/base/crypto/public_key.h"
#include "orvane/base/lifetime/on_scope_exit.h"
#include "orvane/content/config/app_config.h"
#include "orvane/content/config/kit_configs.h"
#include "orvane/content/package/bundle_stream.h"
#include "orvane/core/compression/zip_util.h"
#include "orvane/core/json/json_util.h"
#include "orvane/core/security/file_protection_util.h"
#include "orvane/engine/animation/timeline_player.h"
#include "orvane/engine/canvas/canvas.h"
#include "orvane/engine/host/application.h"
#include "orvane/engine/host/settings.h"
#include "orvane/engine/package/bundle.h"
#include "orvane/engine/package/manifest.h"
#include "orvane/engine/storage/save_file.h"
#include "orvane/engine/templates/scene_asset.h"
#include "orvane/gameplay/trees/bt_tree.h"
#include "orvane/net/socket/message_stream.h"
#include "orvane/services/time/time_manager.h"
#include "orvane/services/words/word_list.h"
#include "orvane/ui/widgets/link_image_text.h"

#include "support/frames.h"
#include "support/memory_assets.h"
#include "support/temp_folder.h"

namespace Orvane::Fuzz {
namespace {

using namespace std::literals;

const Testing::TempFolder& Scratch() {
    static const Testing::TempFolder folder;
    return folder;
}

std::string ContentPrivateKey() {
    return std::string(32, '\x5A');
}

// Rows of a save table, with a subclass held through its base and rewards that rows share. No type
// here can point back at itself: a file may hold a cycle, which the rows then keep alive as the
// objects that wrote it did, and which the leak check would count.
struct Reward {
    virtual ~Reward() = default;
    int amount = 0;
    ORVANE_DESCRIBE(Reward, (), (amount));
};
struct Chest : Reward {
    std::vector<std::string> keys;
    ORVANE_DESCRIBE(Chest, (Reward), (keys));
};
struct Quest {
    int id = 0;
    std::string title;
    std::map<std::string, double> odds;
    std::shared_ptr<Reward> reward;
    std::vector<std::shared_ptr<Reward>> extras;
    ORVANE_DESCRIBE(Quest, (), (id, title, odds, reward, extras));
};
ORVANE_REGISTER(Reward);
ORVANE_REGISTER(Chest);

// A game's responses, which between them read every kind of field.
constexpr int numbers = 1, texts = 2;
struct Numbers : NetKit::Response {
    int Protocaol() const override { return numbers; }
    void Deserialize(NetKit::ByteBuffer& buffer) override {
        buffer.ReadByte(), buffer.ReadShort(), buffer.ReadInt(), buffer.ReadLong();
        buffer.ReadFloat(), buffer.ReadDouble();
    }
};
struct Texts : NetKit::Response {
    int Protocaol() const override { return texts; }
    void Deserialize(NetKit::ByteBuffer& buffer) override {
        buffer.ReadString(), buffer.ReadBytes();
    }
};

/// The tree that the graph row runs, which its nodes may destroy.
std::unique_ptr<BTKit::BTTree> runningTree;

/// A game's action or condition, whose name says what it does on each of its updates in turn:
/// 'S', 'F' and 'R' answer success, failure and running; 'x' stops its tree, 'g' starts it, 'p'
/// pauses and 'u' resumes it, 'd' disposes and 'k' destroys it, and a digit forces that node. It
/// runs on after each call and then answers running, as a careless game's node would.
template <class Base>
class Scripted : public Base {
public:
    using Base::Base;

    /// A game's node keeps what its Init is given, and counts on it from then on.
    void Init(const Values&) override { isReady_ = true; }
    void OnStart() override {
        Expect();
        Base::OnStart();
    }
    void OnEnd() override {
        Expect();
        Base::OnEnd();
    }

    BTKit::BTNodeResult OnUpdate() override {
        using enum BTKit::BTNodeResult;
        Expect();
        if constexpr (std::same_as<Base, BTKit::BTNode_Action>) Base::OnUpdate();
        const auto& moves = this->name();
        if (moves.empty()) return this->SetResult(Success);
        const char move = moves[turn_++ % moves.size()];
        if (move == 'S') return this->SetResult(Success);
        if (move == 'F') return this->SetResult(Failed);
        if (auto* tree = runningTree.get(); tree && tree == this->btTree.get()) {
            if (move == 'x') tree->Stop();
            if (move == 'g') tree->Start();
            if (move == 'p') tree->Pause();
            if (move == 'u') tree->UnPause();
            if (move == 'd') tree->Dispose();
            if (move == 'k') runningTree.reset();
            if (move >= '0' && move <= '9') tree->ForceNode(move - '0');
        }
        return this->SetResult(Running);
    }

private:
    void Expect() const {
        if (isReady_) return;
        std::cerr << this->name() << " (" << this->id() << ") runs before its Init\n";
        std::abort();
    }

    bool isReady_ = false;
    std::size_t turn_ = 0;
};

struct Act : Scripted<BTKit::BTNode_Action> {
    using Scripted::Scripted;
};
struct Check : Scripted<BTKit::BTNode_Condition> {
    using Scripted::Scripted;
};
ORVANE_REGISTER(Act, BTKit::GraphNode);
ORVANE_REGISTER(Check, BTKit::GraphNode);

/// As a kit reads its configuration file; then, enciphered as the tools would, as JSON.
void ReadProtectedFile(std::string_view bytes) {
    using namespace Core;
    const auto readAll = [](std::string_view file) {
        const auto json = FileProtectionUtil::DeEncrypt(EncryptType::SHA256, file);
        for (const auto& read : {
                 +[](std::string_view json) {
                     SensitiveWordKit::ReadWordList(json, "sensitiveWord.json");
                 },
                 +[](std::string_view json) { Config::TimeConfig::Read(json); },
                 +[](std::string_view json) {
                     // The localisation's table.
                     using Table = OrderedMap<std::string, OrderedMap<std::string, std::string>>;
                     JsonUtil::ToObject<Table>(json);
                 },
             }) {
            try {
                read(json);
            } catch (const FormatError&) {
            }
        }
    };
    try {
        readAll(bytes);
    } catch (const Error&) {
    }
    readAll("\xEF\xBB\xBF"s + FileProtectionUtil::Encrypt(EncryptType::SHA256, bytes) + "\n");
}

/// As the downloader opens a manifest; then as the bytes of one that is signed.
void ReadManifest(std::string_view bytes) {
    const auto publicKey = Settings::Current().contentPublicKey;
    try {
        Manifest::Open(bytes, publicKey, "Main");
    } catch (const Error&) {
    }
    const auto signature = Hex::Encode(Ed25519::Sign(ContentPrivateKey(), bytes));
    Manifest::Open(signature + "\n" + std::string(bytes), publicKey, "Main");
}

/// As the package reads a scrambled bundle and one that follows an offset, with a checksum that
/// fits, as a signed manifest would give.
void ReadBundle(std::string_view bytes) {
    const auto crc = Bundle::Checksum(bytes);
    std::string scrambled(bytes);
    for (char& byte : scrambled) byte = static_cast<char>(byte ^ AssetsKit::BundleStream::KEY());
    const auto path = Scratch().Write("fuzz.bundle", scrambled);
    AssetsKit::BundleStream stream(path);
    const auto bundle = Bundle::FromStream(stream, crc, 4096);
    for (const auto location : {""sv, "a"sv, "Assets/a.txt"sv}) {
        try {
            bundle.BytesOf(location);
        } catch (const MissingKeyError&) {
        }
    }
    Bundle::FromFile(Scratch().Write("offset.bundle", "pad"s + std::string(bytes)), crc, 3);
}

/// As a table loads its rows from a save file that holds this JSON; then the bytes as the file.
void ReadSaveFile(std::string_view bytes) {
    using Rows = std::optional<std::vector<std::shared_ptr<Quest>>>;
    const auto& password = Settings::Current().savePassword;
    try {
        SaveFile(Scratch().Write("raw.es3", bytes), password, SaveLocation::File)
            .Load<Rows>("Quest");
    } catch (const FormatError&) {
    }

    static const auto salt = std::string(16, 's');
    static const auto key = Pbkdf2(DigestKind::Sha256, password, salt, 10'000, 32);
    const auto header = "OVSAVE1\n" + salt;
    const auto sealed = header + Aes::EncryptGcm(key, Gzip::Compress(bytes), header);
    SaveFile file(Scratch().Write("fuzz.es3", sealed), password, SaveLocation::File);
    try {
        file.Load<Rows>("Quest");
        file.Load<int>("level");
    } catch (const FormatError&) {
    }
}

/// As content is extracted; nothing may land outside its folder.
void ReadZip(std::string_view bytes) {
    const std::filesystem::path around = Scratch() / "zip", output = around / "a/b/out";
    try {
        Core::ZipUtil::UnzipFile(std::as_bytes(std::span(bytes)), output, "secret");
    } catch (const FormatError&) {
        // Headers that cannot be read; what came before them is checked all the same.
    }
    const auto holds = [](const std::filesystem::path& folder, const std::filesystem::path& path) {
        const auto relative = path.lexically_relative(folder);
        return !relative.empty() && *relative.begin() != "..";
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(around)) {
        if (!holds(output, entry.path()) && !holds(entry.path(), output)) {
            std::cerr << entry.path() << " was written outside " << output << '\n';
            std::abort();
        }
    }
    std::filesystem::remove_all(around);
}

void ReadGzip(std::string_view bytes) {
    Gzip::Decompress(bytes, 1 << 20);
}

/// As a connection hands its received blocks to the message stream, cut where the bytes say.
void ReadSocketMessages(std::string_view bytes) {
    [[maybe_unused]] static const bool registered = [] {
        NetKit::ProtoManager::Instance().AddProtocol<Numbers>(numbers);
        NetKit::ProtoManager::Instance().AddProtocol<Texts>(texts);
        return true;
    }();
    NetKit::MessageStream stream;
    while (!bytes.empty()) {
        const auto block = bytes.substr(0, static_cast<unsigned char>(bytes[0]) + 1);
        bytes.remove_prefix(block.size());
        stream.Append(block);
        while (stream.Next()) {
        }
    }
}

/// As a template or a scene from the content: read, copied into the scene and run for a frame.
void ReadTemplate(std::string_view bytes) {
    Testing::MemoryAssets assets;
    assets.files = {{"Fuzz.prefab", std::string(bytes)},
                    {"Fuzz.scene", std::string(bytes)},
                    {"Empty.scene", R"({"objects": []})"}};
    try {
        assets.Load<ObjectTemplate>("Fuzz.prefab")->Instantiate();
    } catch (const FormatError&) {
    }
    try {
        assets.Load<SceneAsset>("Fuzz.scene")->Load(SceneMode::Additive);
    } catch (const FormatError&) {
    }
    Testing::StepFrames();
    // A single scene destroys what was left.
    assets.Load<SceneAsset>("Empty.scene")->Load();
    Testing::StepFrames();
}

/// As a text with pictures and links on a canvas, laid out for a frame.
void ReadRichText(std::string_view bytes) {
    static const Handle<LinkImageText> text = [] {
        LinkImageText::funLoadSprite() = [](const std::string& name) -> std::shared_ptr<Sprite> {
            return nullptr;
        };
        auto& canvas = SceneObject::CreateRect("Canvas");
        canvas.AddComponent<Canvas>();
        return Handle(
            &SceneObject::CreateRect("Text", &canvas.transform()).AddComponent<LinkImageText>());
    }();
    text->SetText(std::string(bytes));
    Testing::StepFrames();
}

/// As a game runs the behaviour tree of a graph from the content: built, started, stepped through a
/// few frames, paused and resumed, and disposed.
void ReadGraph(std::string_view bytes) {
    using namespace BTKit;
    Testing::MemoryAssets assets;
    assets.files = {{"Fuzz.graph", std::string(bytes)}};
    const OnScopeExit dropped([] {
        runningTree.reset();
        Testing::StepFrames();
    });
    runningTree = std::make_unique<BTTree>("Fuzz.graph", assets.Load<BTGragh>("Fuzz.graph"));
    runningTree->Init({});
    runningTree->Start();
    for (int frame = 0; frame < 12 && runningTree; ++frame) {
        if (frame == 6) runningTree->Pause();
        if (frame == 7) runningTree->UnPause();
        Testing::StepFrames();
    }
    if (runningTree) runningTree->Dispose();
}

/// As a timeline plays a clip from the content on a small object, through its end and past it.
void ReadClip(std::string_view bytes) {
    Testing::MemoryAssets assets;
    assets.files["Fuzz.anim"] = std::string(bytes);
    auto& object = assets.Instantiate(R"({"components": {"TimelinePlayer": {"clip": "Fuzz.anim"}},
        "children": [{"name": "Arm"}, {"name": "Glow", "rect": {},
                      "components": {"ParticleSystem": {}, "CanvasGroup": {}}}]})");
    const OnScopeExit destroyed([&object] {
        Destroy(&object);
        Testing::StepFrames();
    });
    object.GetComponent<TimelinePlayer>()->Play();
    for (const float seconds : {0.0f, 0.25f, 1.0f, 1e6f}) Testing::StepFrames(1, seconds);
}

/// As the time service's answer is read; then the bytes as the time in it.
void ReadTimeAnswer(std::string_view bytes) {
    if (const auto time = DateTime::TryParse(bytes)) time->ToString();
    DateTime::Parse(Core::JsonUtil::ToObject<TimeKit::TimeData>(bytes).data.currentTime).ToString();
}

struct Reader {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

// clang-format off
constexpr Reader readers[] = {
    {"protected", ReadProtectedFile},
    {"manifest", ReadManifest},
    {"bundle", ReadBundle},
    {"save", ReadSaveFile},
    {"zip", ReadZip},
    {"gzip", ReadGzip},
    {"socket", ReadSocketMessages},
    {"template", ReadTemplate},
    {"rich-text", ReadRichText},
    {"graph", ReadGraph},
    {"clip", ReadClip},
    {"time", ReadTimeAnswer},
};
// clang-format on

const Reader* chosen = nullptr;

}  // namespace

/// False, with the names listed, for a name that is no reader's.
bool ChooseReader(std::string_view name) {
    for (const auto& reader : readers) {
        if (reader.name == name) chosen = &reader;
    }
    if (!chosen) {
        std::cerr << "Readers:";
        for (const auto& reader : readers) std::cerr << ' ' << reader.name;
        std::cerr << '\n';
        return false;
    }
    Application::host().persistentFolder = Scratch() / "persistent";
    auto& settings = Settings::Current();
    settings.passPhrase = "fuzzing pass phrase";
    settings.contentPublicKey = Hex::Encode(Ed25519::PublicKeyOf(ContentPrivateKey()));
    // The game's assembly, for the graph row's actions and conditions.
    Config::AppConfig::entity = std::make_shared<Config::AppConfig>();
    Config::AppConfig::entity->gameAssembly = ORVANE_ASSEMBLY;
    return true;
}

void Read(std::string_view bytes) {
    try {
        chosen->read(bytes);
    } catch (const Error&) {
    }
}

}  // namespace Orvane::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("ORVANE_FUZZ_READER");
    if (!Orvane::Fuzz::ChooseReader(name ? name : "")) std::exit(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Orvane::Fuzz::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
