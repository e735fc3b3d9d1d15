// Writes an invented item file to try the editor on: 35 weapon records
// followed by three other items. Every name and value is made up. The words
// the editor does not interpret hold deterministic non-zero filler, so a
// byte that a save should have left alone shows at once when it changed.
// With --mod it writes a mod of that file instead, as a modder would share
// it: "pistols" changes handguns and renames one, "rifles" changes rifles
// and two of the handgun values, one of them as "pistols" does.
//
// Usage: make_demo [--mod pistols|rifles] OUTPUT_PATH

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"
#include "weaponbuilder.h"

namespace {

using namespace tarvoss::examples;
using tarvoss::Field;
using tarvoss::RecordSize;
using tarvoss::WeaponRecord;
using tarvoss::Layout::NameOffset;
using tarvoss::Layout::NameWidth;
using tarvoss::Layout::ObjectOffset;
using tarvoss::Layout::ObjectWidth;

using Weapon = tarvoss::examples::WeaponValues;

// clang-format off
const Weapon Weapons[tarvoss::RecordCount] = {
    // name                   object               clip total  range    damage  burst reload recoil sound hold
    {"Brass Knuckles",        "knuckles01.4ds",     0,   0,      1.5f,   12.25f, 600,  0,     0,    63,   5},
    {"Broken Bottle",         "bottle_brk.4ds",     0,   0,      1.25f,  9.5f,   550,  0,     0,    63,   6},
    {"Trench Knife",          "trenchknife.4ds",    0,   0,      1.75f,  18.5f,  500,  0,     0,    65,   6},
    {"Steel Crowbar",         "crowbar02.4ds",      0,   0,      2.25f,  21.75f, 800,  0,     0,    65,   7},
    {"Hickory Bat",           "bat_hickory.4ds",    0,   0,      2.5f,   24.5f,  900,  0,     0,    66,   7},
    {"Pocket Revolver",       "revolver01.4ds",     5,   30,     150.75f, 31.5f, 450,  2600,  2,    67,   1},
    {"Snub Revolver",         "revolver02.4ds",     6,   36,     120.5f, 33.25f, 430,  2700,  2,    67,   1},
    {"Heavy Revolver",        "magnum.4ds",         6,   36,     210.25f, 55.75f, 700, 3100,  4,    68,   1},
    {"Service Revolver",      "service_rev.4ds",    6,   42,     180.5f, 40.5f,  520,  2800,  3,    69,   1},
    {"Army Automatic",        "auto45_army.4ds",    7,   49,     190.25f, 44.25f, 300, 1900,  3,    70,   1},
    {"Police Automatic",      "auto45_pol.4ds",     7,   56,     185.5f, 42.75f, 310,  1850,  3,    70,   1},
    {"Drum Submachine Gun",   "smg_drum_mag.4ds",   50,  200,    260.75f, 36.5f, 90,   4200,  5,    71,   3},
    {"Box Submachine Gun",    "smg_box.4ds",        20,  160,    255.5f, 36.25f, 95,   3300,  5,    71,   3},
    {"Riot Shotgun",          "shotgun_riot.4ds",   6,   30,     90.25f, 88.5f,  950,  4800,  6,    72,   3},
    {"Farm Shotgun",          "shotgun_farm.4ds",   5,   25,     85.75f, 84.25f, 1000, 5000,  6,    72,   3},
    {"Sawn Double Barrel",    "sawn_double.4ds",    2,   20,     45.5f,  96.75f, 400,  3600,  7,    73,   3},
    {"Bolt Action Rifle",     "rifle_bolt.4ds",     5,   40,     820.5f, 75.25f, 1300, 4100,  4,    74,   2},
    {"Scoped Hunting Rifle",  "rifle_scope.4ds",    5,   35,     1150.25f, 80.5f, 1400, 4300, 4,    74,   2},
    {"Long Infantry Rifle",   "rifle_long.4ds",     5,   45,     990.75f, 78.75f, 1350, 4400, 4,    189,  2},
    {"Frag Grenade",          "grenade_frag.4ds",   1,   3,      35.5f,  150.25f, 0,   0,     0,    0,    4},
    {"Fire Bottle",           "firebottle.4ds",     1,   4,      30.25f, 95.5f,  0,    0,     0,    0,    4},
    {"Throwing Knife",        "knife_throw.4ds",    1,   6,      25.75f, 22.5f,  0,    0,     0,    65,   4},
    {"Sledge Hammer",         "sledge.4ds",         0,   0,      2.75f,  34.25f, 1200, 0,     0,    66,   7},
    {"Lead Pipe",             "pipe_lead.4ds",      0,   0,      2.5f,   19.75f, 850,  0,     0,    66,   7},
    {"Flare Pistol",          "flaregun.4ds",       1,   8,      60.5f,  27.25f, 0,    2200,  1,    64,   1},
    {"Derringer",             "derringer.4ds",      2,   20,     70.25f, 28.5f,  350,  2100,  1,    67,   1},
    {"Target Pistol",         "pistol_tgt.4ds",     10,  100,    230.75f, 24.75f, 250, 2000,  1,    69,   1},
    {"Carbine",               "carbine.4ds",        15,  90,     540.5f, 52.5f,  180,  3000,  4,    74,   3},
    {"Light Machine Gun",     "lmg_bipod.4ds",      30,  150,    600.25f, 58.25f, 110, 6200,  6,    71,   3},
    {"Pitchfork",             "pitchfork.4ds",      0,   0,      3.25f,  26.5f,  1000, 0,     0,    65,   7},
    {"Meat Cleaver",          "cleaver.4ds",        0,   0,      1.5f,   23.75f, 650,  0,     0,    65,   6},
    {"Walking Cane",          "cane.4ds",           0,   0,      2.25f,  8.5f,   700,  0,     0,    66,   7},
    {"Bare Fists",            "",                   0,   0,      1.25f,  6.5f,   450,  0,     0,    0,    0},
    {"Signal Pistol",         "flaregun2.4ds",      1,   6,      55.75f, 20.25f, 0,    2300,  1,    72,   1},
    {"Pocket Revolver",       "revolver03.4ds",     5,   25,     140.25f, 30.75f, 460, 2650,  2,    67,   1},
};
// clang-format on

// Items after the weapons: the editor never reads or writes them.
const std::string OtherItems[][2] = {
    {"Medical Kit", "medkit.4ds"},
    {"Brass Key", "key_brass.4ds"},
    {"Road Map", "roadmap.4ds"},
};

std::vector<WeaponRecord> MakeRecords() {
  std::vector<WeaponRecord> records;
  std::uint32_t seed = 1;
  for (const auto& weapon : Weapons) records.push_back(MakeWeaponRecord(weapon, seed++));

  // Leftovers of renamed entries: stale bytes after the zero that ends the
  // text, which the editor must neither show nor disturb.
  WeaponRecord& heavy = records[7];
  heavy.SetTextAt(NameOffset, NameWidth, "Heavy Revolver Mk II");
  heavy.SetTextAt(NameOffset, NameWidth, "Heavy Revolver");
  heavy.SetObject("magnum_long.4ds");
  heavy.SetObject("magnum.4ds");

  for (const auto& item : OtherItems) {
    WeaponRecord other;
    FillWords(other, seed++);
    PutCleanText(other, NameOffset, NameWidth, item[0]);
    PutCleanText(other, ObjectOffset, ObjectWidth, item[1]);
    records.push_back(other);
  }
  return records;
}

// The demo's records as a mod changes them; false for a mod of no such name.
bool MakeMod(std::string_view mod, std::vector<WeaponRecord>& records) {
  if (mod == "pistols") {
    records[7].SetInt(Field::RoundsPerClip, 8);  // Heavy Revolver
    records[7].SetFloat(Field::Damage, 60.5f);
    records[9].SetFloat(Field::Damage, 47.5f);      // Army Automatic
    records[25].SetInt(Field::ReloadRateMS, 1900);  // Derringer
    records[25].SetTextAt(NameOffset, NameWidth, "Pocket Derringer");
    return true;
  }
  if (mod == "rifles") {
    records[16].SetFloat(Field::Range, 900.0f);  // Bolt Action Rifle
    records[16].SetFloat(Field::Damage, 82.0f);
    records[17].SetInt(Field::RoundsPerClip, 6);  // Scoped Hunting Rifle
    records[7].SetFloat(Field::Damage, 58.0f);    // as "pistols" does not
    records[9].SetFloat(Field::Damage, 47.5f);    // as "pistols" does
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool modded = args.size() == 3 && args[0] == "--mod";
  if (args.size() != 1 && !modded) {
    std::fprintf(stderr, "usage: make_demo [--mod pistols|rifles] OUTPUT_PATH\n");
    return 2;
  }
  std::vector<WeaponRecord> records = MakeRecords();
  if (modded && !MakeMod(args[1], records)) {
    std::fprintf(stderr, "make_demo: no mod named %s (pistols or rifles)\n", argv[2]);
    return 2;
  }
  const char* output = argv[argc - 1];
  if (!WriteRecords(output, records)) {
    std::fprintf(stderr, "make_demo: cannot write %s\n", output);
    return 1;
  }
  return 0;
}
