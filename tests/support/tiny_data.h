// Tiny data sets for runs of the game: every file the game reads, each the smallest
// valid file of its kind, and the byte builders to put files of known colours and
// lengths in their place.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Music on, volume 0, sound on, bar 10: the settings the generator writes.
inline constexpr const char* kDefaultSettings = "0\r\n0\r\n0\r\n10\r\n";

// Every file of the generator's manifest as the smallest valid file of its kind (a
// 2x1 PCX, a memory image of one 1x1 block, both of colour 7; a one-sample clip),
// and "dane.dan" with the given settings.
void WriteTinyDataSet(const std::filesystem::path& dir,
                      std::string_view settings = kDefaultSettings);

// A string of the given byte values.
std::string Bytes(std::initializer_list<int> values);
// A memory-image file with one 1x1 block of the colour.
std::string MemoryImage(int colour);
// A PCX picture of the colour, `width` pixels wide and one high.
std::string Pcx(int colour, int width = 1);
// A clip with the canonical 44-byte header and `samples` samples.
std::string Wav(int samples);

// "dane/kuchasz.ani" and the rest: every hero file of the data set.
std::vector<std::string> HeroFiles();

}  // namespace support
