#pragma once
// One input for each of the game's readers: a scene or template file, a text
// table, a model file and the stored records. The fuzzers feed them random
// bytes; the regression tests feed them the inputs that once broke them.
// Each logs what is wrong with its input and must never crash on it.
#include <filesystem>
#include <string_view>

namespace fuzz {

/// Where the readers find the shipped resources (templates, tables).
void UseResources(const std::filesystem::path& resources);

/// YAML text read as a scene into an empty world, and as a template.
void FeedScene(std::string_view bytes);
/// Text read as a table: lines, cells on each separator the game uses,
/// numbers, and language lookups by the codes found in it.
void FeedTable(std::string_view bytes);
/// Bytes read as a model: binary when they start with the binary magic,
/// JSON otherwise.
void FeedModel(std::string_view bytes);
/// Bytes read as the save: the first byte chooses between the whole save
/// file and the packed records (wallet, character records, team, unlocks)
/// given as lines of text, then read and written back through the game.
void FeedSave(std::string_view bytes);

}  // namespace fuzz
