/*
 * Saves unusual values in one process, loads them in another and prints what happened to standard
 * output. The values are an infinite float, a struct holding NaN and infinity, the largest 64-bit
 * number, a key with a NUL inside and a very long save type. Each save has its own try block, so
 * an exception is printed and the next value still gets its turn.
 */
#include <gmock/gmock.h>
#include <cmath>
#include <limits>
#include <iostream>
using namespace std::literals;
#include "orvane/services/saves/save_manager.h"
#include "orvane/engine/storage/preferences.h"
#include "orvane/engine/host/application.h"
#include "support/earlier_run.h"
namespace Orvane::DataKit {
namespace {
// The defaults are finite, so they cannot be mistaken for the NaN and infinity saved below.
struct Stats { float hp = 1; double mp = 2; ORVANE_DESCRIBE(Stats, (), (hp, mp)); };
TEST(Probe, NonFinite) {
    Testing::InAnEarlierRun([] {
        SaveMgr::InitSave("Hero", SaveLocation::File);
        try { SaveMgr::Save("Hero", "inf", std::numeric_limits<float>::infinity()); std::cout << "saved inf\n"; } catch (const std::exception& e) { std::cout << "E inf: " << e.what() << "\n"; }
        try { std::cout << "now: " << SaveMgr::Load<float>("Hero", "inf") << "\n"; } catch (const std::exception& e) { std::cout << "E load: " << e.what() << "\n"; }
        try { SaveMgr::Save("Hero", "stats", Stats{NAN, INFINITY}); std::cout << "saved stats\n"; } catch (const std::exception& e) { std::cout << "E stats: " << e.what() << "\n"; }
        try { SaveMgr::Save("Hero", "big", std::numeric_limits<std::uint64_t>::max()); } catch (const std::exception& e) { std::cout << "E big: " << e.what() << "\n"; }
        // The s suffix keeps all eight characters. Without it the key would end at "nulkey", which
        // is why the later run asks for both forms.
        try { SaveMgr::Save("Hero", "nulkey\0x"s, 5); std::cout << "saved nul key\n"; } catch (const std::exception& e) { std::cout << "E nul: " << e.what() << "\n"; }
        // Longer than the 255 bytes that common file systems allow for one file name.
        std::string longType(300, 'a');
        try { SaveMgr::InitSave(longType, SaveLocation::File); SaveMgr::Save(longType, "k", 1); std::cout << "saved long\n"; } catch (const std::exception& e) { std::cout << "E long: " << e.what() << "\n"; }
    });
    SaveMgr::InitSave("Hero", SaveLocation::File);
    try { std::cout << "next: " << SaveMgr::Load<float>("Hero", "inf") << "\n"; } catch (const std::exception& e) { std::cout << "E next: " << e.what() << "\n"; }
    try { auto s = SaveMgr::Load<Stats>("Hero", "stats"); std::cout << "stats: " << s.hp << " " << s.mp << "\n"; } catch (const std::exception& e) { std::cout << "E nstats: " << e.what() << "\n"; }
    std::cout << "big: " << SaveMgr::Load<std::uint64_t>("Hero", "big") << "\n";
    std::cout << "nul: " << SaveMgr::KeyExist("Hero", "nulkey\0x"s) << SaveMgr::KeyExist("Hero", "nulkey") << "\n";
}
}
}
