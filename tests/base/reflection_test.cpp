/*
 * Turns described C++ types into data and JSON text, builds them again, and checks what is refused
 * on the way. The small types at the top carry their descriptions, and the tests drive these
 * through Json, ToData, TypeRegistry and Value. The default mode writes plain nested objects,
 * while graph mode also keeps classes, sharing and cycles. Error messages name the path to the
 * misfit, so renaming a type or field here changes the expected texts.
 */
#include <map>

#include <gmock/gmock.h>

#include "orvane/base/json/json.h"
#include "orvane/base/math/color.h"
#include "orvane/base/reflection/registry.h"

#include "support/expect_error.h"

namespace Orvane::Armoury {
namespace {

// The gap between 0 and 5 matters: 1 fits the underlying type but is no declared value, so content
// must refuse it.
enum class Rarity { Common, Rare = 5 };
ORVANE_DESCRIBE_ENUM(Rarity, Common, Rare)

enum class Ward : std::int8_t { None = 0, Fire = 1, Frost = 4 };
// The bits 1 and 4 are declared and 2 is not. So 5 is a valid combination, while 2 and -1 contain
// bits that no name covers.
ORVANE_DESCRIBE_FLAGS(Ward, None, Fire, Frost)

struct Shield {
    Rarity rarity{};
    Ward ward{};
    ORVANE_DESCRIBE(Shield, (), (rarity, ward));
};

struct Item {
    virtual ~Item() = default;
    std::string name = "plain";
    std::shared_ptr<Item> partner;
    ORVANE_DESCRIBE(Item, (), (name, partner));
};

// Sword's description names Item as its base and leaves this interface out, yet casts to it must
// still work.
struct ISharp {
    virtual ~ISharp() = default;
    virtual int edge() const = 0;
};

class Sword : public Item, public ISharp {
public:
    explicit Sword(int edge) : edge_(edge) {}
    int edge() const override { return edge_; }
    void SetEdge(int edge) { edge_ = edge; }

private:
    Sword() = default;

    int edge_ = 0;
    Rarity rarity_ = Rarity::Rare;
    // The lists hold the bases, the fields and the getter with its setter. They are written in
    // that order, base members first, and rarity_ loses its underscore in the text.
    ORVANE_DESCRIBE(Sword, (Item), (rarity_), (edge, SetEdge));
};
ORVANE_REGISTER(Sword, int);

// Tests fill this by position and by designated name, so the order of the members must stay as it
// is.
struct Bag {
    std::vector<std::shared_ptr<Item>> items;
    std::map<int, float> prices;
    std::optional<std::uint8_t> slot;
    Value note;
    ORVANE_DESCRIBE(Bag, (), (items, prices, slot, note));
};

TEST(Json, WritesCompactTextAndReadsItBack) {
    // The float is written as the short 0.1, and 2.0 keeps its point so that it comes back as a
    // floating value and the notes compare equal. The map's number key becomes a text.
    const Bag bag{{std::make_shared<Sword>(3)}, {{2, 0.1f}}, 255, Values{1, "剑\n", 2.0}};
    const auto text = Json::Write(bag);
    EXPECT_EQ(text, R"({"items":[{"name":"plain","partner":null,"rarity":5,"edge":3}],)"
                    R"("prices":{"2":0.1},"slot":255,"note":[1,"剑\n",2.0]})");

    const auto back = Json::Read<Bag>(text);
    EXPECT_EQ(back.prices, bag.prices);
    EXPECT_EQ(back.slot, 255);
    EXPECT_EQ(back.note, bag.note);
    // A plain read skips unknown fields and leaves missing ones at their defaults; the strict read
    // in the next test refuses the unknown.
    EXPECT_EQ(Json::Read<Item>(R"({"unknown":1})").name, "plain");
    EXPECT_EQ(Json::Read<Color>(R"("#F00")"), (Color{1, 0, 0, 1}));
}

TEST(Json, NamesThePlaceOfWhatDoesNotFit) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"items":[{},{"name":4}]})", "Bag.items[1].name: expected a text"},
        {R"({"slot":256})", "Bag.slot: 256 does not fit"},
        {R"({"slot":1.5})", "does not fit"},
        // Finite in the text, but beyond every float: read in, it would be infinite.
        {R"({"prices":{"2":1e39}})", "Bag.prices.2: 1E+39 does not fit"},
        {R"({"prices":{"2":-4e38}})", "does not fit"},
        {R"({"prices":{"x":1}})", "Bag.prices.x: expected a number"},
        {R"({"size":1})", "Bag: there is no field \"size\""},
        {"{\"slot\":\n1,}", "line 2"},
        {"", "Not JSON"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_ERROR(Json::Read<Bag>(text, {.isStrict = true}), FormatError, message);
    }
}

TEST(DataMapping, AnEnumerationInContentTakesOnlyItsValuesAndFlagsAnyCombinationOfTheirBits) {
    const ReadOptions content{.isContent = true};
    for (const auto* text : {R"({"rarity":5})", R"({"ward":5})", R"({"ward":"Frost"})"}) {
        EXPECT_NO_THROW(Json::Read<Shield>(text, content)) << text;
    }
    // 5 is Fire and Frost together, 1 + 4. It has no name of its own but is accepted since both
    // bits are declared.
    EXPECT_EQ(Json::Read<Shield>(R"({"ward":5})", content).ward, static_cast<Ward>(5));
    // What an older or newer build saved, or a peer sent, still reads.
    EXPECT_EQ(Json::Read<Shield>(R"({"rarity":1,"ward":2})").rarity, static_cast<Rarity>(1));

    const std::pair<const char*, const char*> refused[] = {
        {R"({"rarity":1})", "Shield.rarity: 1 is no Rarity"},
        {R"({"rarity":-1})", "Shield.rarity: -1 is no Rarity"},
        {R"({"ward":2})", "Shield.ward: 2 is no Ward"},
        {R"({"ward":-1})", "Shield.ward: -1 is no Ward"},
        {R"({"ward":"Frost, Fire"})", "is no Ward"},
    };
    for (const auto& [text, message] : refused) {
        EXPECT_ERROR(Json::Read<Shield>(text, content), FormatError, message);
    }
}

TEST(DataMapping, AGraphComesBackWithItsClassesSharingAndCycles) {
    const auto sword = std::make_shared<Sword>(3);
    sword->partner = sword;
    const Bag bag{.items = {sword, sword}, .note = Rarity::Rare};
    // The sword is its own partner, so the default mode would descend forever; the depth limit
    // turns that into an error.
    EXPECT_ERROR(ToData(bag), FormatError, "nested too deeply");

    const auto copy =
        Json::Read<Bag>(Json::Dump(ToData(bag, DataMode::Graph)), {.mode = DataMode::Graph});
    EXPECT_NE(copy.items[0], sword);
    EXPECT_EQ(copy.items[0], copy.items[1]);
    EXPECT_EQ(copy.items[0], copy.items[0]->partner);
    EXPECT_EQ(dynamic_cast<Sword&>(*copy.items[0]).edge(), 3);
    EXPECT_EQ(copy.note, Value(Rarity::Rare));
    // Each sword owns itself through its partner, so without breaking both cycles neither would be
    // freed.
    sword->partner = copy.items[0]->partner = nullptr;
}

TEST(TypeRegistry, MakesAClassByNameAndCastsItToAnUndescribedInterface) {
    const auto* entry = TypeRegistry::Find("Orvane.Armoury.Sword,Orvane");
    ASSERT_TRUE(entry);
    // The arguments are matched to the int named in ORVANE_REGISTER, which is why the text "nine"
    // is refused below.
    EXPECT_EQ(entry->Create({9}).Share<ISharp>()->edge(), 9);
    EXPECT_EQ(entry->Create().As<Bag>(), nullptr);
    EXPECT_THROW(entry->Create({"nine"}), CastError);
    EXPECT_FALSE(TypeRegistry::Find("Orvane.Armoury.Sword,Game"));
    EXPECT_TRUE(entry->type->IsA(TypeOf<ISharp>()));
    EXPECT_FALSE(entry->type->FindProperty("rarity"));
}

TEST(Value, ConvertsPointersButNotNumbers) {
    // The Value is given a pointer to Item, so reaching ISharp, an unrelated base, depends on the
    // object really being a Sword.
    const Value item = std::shared_ptr<Item>(std::make_shared<Sword>(4));
    EXPECT_EQ(item.As<std::shared_ptr<ISharp>>()->edge(), 4);
    EXPECT_EQ(Value().As<std::shared_ptr<Item>>(), nullptr);
    EXPECT_THROW(Value(1).As<float>(), CastError);
    EXPECT_EQ(Format("{0} {1} {2}|", Value(Rarity::Rare), Value(true), Value()), "Rare True |");
}

}  // namespace
}  // namespace Orvane::Armoury
