// Small archives written byte by byte, with the format's hashing and table encryption done here,
// to hold exactly the damage a test is about: the archive library's own create functions would
// refuse to write them.
#pragma once

#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qm::test {

struct RawFile {
    std::string name;
    std::vector<std::uint8_t> stored; // the bytes as they lie in the archive
    std::uint32_t size = 0;           // the file's own size
    std::uint32_t flags = 0x80000000; // exists; 0x200 compressed, 0x01000000 single unit
    std::int32_t blockShift = 0;      // the hash entry names the block this far from its own
};

struct RawArchive {
    std::uint16_t sectorShift = 3;
    std::uint32_t hashEntries = 0;  // 0: the smallest power of two that holds the files
    std::uint32_t blockEntries = 0; // 0: one a file
    std::vector<RawFile> files;

    static const std::array<std::uint32_t, 0x500>& Table() {
        static const std::array<std::uint32_t, 0x500> table = [] {
            std::array<std::uint32_t, 0x500> t{};
            std::uint32_t seed = 0x00100001;
            for (std::uint32_t first = 0; first < 0x100; ++first)
                for (std::uint32_t i = 0, at = first; i < 5; ++i, at += 0x100) {
                    seed = (seed * 125 + 3) % 0x2AAAAB;
                    const std::uint32_t high = (seed & 0xFFFF) << 16;
                    seed = (seed * 125 + 3) % 0x2AAAAB;
                    t[at] = high | (seed & 0xFFFF);
                }
            return t;
        }();
        return table;
    }
    static std::uint32_t Hash(const std::string& text, std::uint32_t kind) {
        std::uint32_t seed1 = 0x7FED7FED, seed2 = 0xEEEEEEEE;
        for (char c : text) {
            const auto ch = static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(c)));
            seed1 = Table()[(kind << 8) + ch] ^ (seed1 + seed2);
            seed2 = ch + seed1 + seed2 + (seed2 << 5) + 3;
        }
        return seed1;
    }
    static void Encrypt(std::vector<std::uint32_t>& words, std::uint32_t key) {
        std::uint32_t seed = 0xEEEEEEEE;
        for (std::uint32_t& word : words) {
            seed += Table()[0x400 + (key & 0xFF)];
            const std::uint32_t plain = word;
            word = plain ^ (key + seed);
            key = ((~key << 21) + 0x11111111) | (key >> 11);
            seed = plain + seed + (seed << 5) + 3;
        }
    }

    std::vector<std::uint8_t> Bytes() const {
        std::uint32_t hashes = 1;
        while (hashes < files.size()) hashes *= 2;
        const std::uint32_t hashCount = hashEntries ? hashEntries : hashes;
        const std::uint32_t blockCount =
            blockEntries ? blockEntries : static_cast<std::uint32_t>(files.size());
        // The tables as written hold only the real entries; the counts may claim more.
        const auto realHashes = std::min<std::uint32_t>(hashCount, hashes);
        const auto realBlocks = static_cast<std::uint32_t>(files.size());
        std::vector<std::uint32_t> hashTable(std::size_t{realHashes} * 4, 0xFFFFFFFF);
        std::vector<std::uint32_t> blockTable;
        std::uint32_t at = 32 + 16 * (realHashes + realBlocks);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const RawFile& f = files[i];
            std::uint32_t slot = Hash(f.name, 0) & (realHashes - 1);
            while (hashTable[4 * slot + 3] != 0xFFFFFFFF) slot = (slot + 1) % realHashes;
            hashTable[4 * slot] = Hash(f.name, 1);
            hashTable[4 * slot + 1] = Hash(f.name, 2);
            hashTable[4 * slot + 2] = 0;
            hashTable[4 * slot + 3] = static_cast<std::uint32_t>(static_cast<std::int64_t>(i) + f.blockShift);
            blockTable.insert(
                blockTable.end(), {at, static_cast<std::uint32_t>(f.stored.size()), f.size, f.flags}
            );
            at += static_cast<std::uint32_t>(f.stored.size());
        }
        Encrypt(hashTable, Hash("(hash table)", 3));
        Encrypt(blockTable, Hash("(block table)", 3));
        std::vector<std::uint8_t> out;
        const auto put = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        put(0x1A51504D);
        put(32);
        put(at);
        put(std::uint32_t{sectorShift} << 16);
        put(32);
        put(32 + 16 * realHashes);
        put(hashCount);
        put(blockCount);
        for (std::uint32_t w : hashTable) put(w);
        for (std::uint32_t w : blockTable) put(w);
        for (const RawFile& f : files) out.insert(out.end(), f.stored.begin(), f.stored.end());
        return out;
    }
};

// The damaged archives the editor must survive, each a few dozen bytes.
inline std::vector<std::pair<const char*, std::vector<std::uint8_t>>> DamagedArchives() {
    const std::string pictures = "data\\inv\\objcurs.cel";
    RawArchive shift;
    shift.sectorShift = 23; // a sector of 512 << 23 bytes: the library divides by zero
    shift.files = {{"(listfile)", {'a', '\r', '\n'}, 3}};
    RawArchive compression;
    // One compressed sector whose compression byte 0x12 names no method: the library asserts.
    compression.files = {
        {pictures, {8, 0, 0, 0, 19, 0, 0, 0, 0x12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 100, 0x80000200}};
    RawArchive overflow;
    // One stored unit that claims more bytes than the file has: the library overflows its buffer.
    overflow.files = {{pictures, std::vector<std::uint8_t>(40, 7), 8, 0x81000000}};
    RawArchive huge;
    huge.hashEntries = 1u << 28; // tables of gigabytes in a file of a few dozen bytes
    huge.blockEntries = 1u << 27;
    huge.files = {{"(listfile)", {'a'}, 1}};
    return {
        {"a sector size shift of 23", shift.Bytes()},
        {"a sector compressed with method 0x12", compression.Bytes()},
        {"a single unit stored larger than the file", overflow.Bytes()},
        {"hash and block tables of gigabytes", huge.Bytes()},
    };
}

} // namespace qm::test

namespace qm::test {

// Lays an archive out as archive tools write the game's: its hash and block tables moved to the end
// of a file of `size` bytes, past a hole that stays sparse where the file system allows.
inline bool
WriteWithTablesAtEnd(const std::string& path, std::vector<std::uint8_t> bytes, std::uint64_t size) {
    const auto u32 = [&](std::size_t at) {
        return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
               std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
    };
    const auto put = [&](std::size_t at, std::uint64_t v) {
        for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const std::uint32_t hashAt = u32(16), blockAt = u32(20);
    const std::vector<std::uint8_t> hashes(bytes.begin() + hashAt, bytes.begin() + hashAt + 16 * u32(24));
    const std::vector<std::uint8_t> blocks(bytes.begin() + blockAt, bytes.begin() + blockAt + 16 * u32(28));
    const std::uint64_t newHashAt = size - hashes.size() - blocks.size();
    put(8, size);
    put(16, newHashAt);
    put(20, newHashAt + hashes.size());
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.seekp(static_cast<std::streamoff>(newHashAt));
    out.write(reinterpret_cast<const char*>(hashes.data()), static_cast<std::streamsize>(hashes.size()));
    out.write(reinterpret_cast<const char*>(blocks.data()), static_cast<std::streamsize>(blocks.size()));
    return static_cast<bool>(out.flush());
}

// A packed file cut into one sector that is stored as it is: its sector table, then its bytes.
inline RawFile OneSectorFile(const std::string& name, const std::vector<std::uint8_t>& content) {
    RawFile file{name, {8, 0, 0, 0}, static_cast<std::uint32_t>(content.size()), 0x80000200};
    const auto end = static_cast<std::uint32_t>(8 + content.size());
    for (int i = 0; i < 4; ++i) file.stored.push_back(static_cast<std::uint8_t>(end >> (8 * i)));
    file.stored.insert(file.stored.end(), content.begin(), content.end());
    return file;
}

} // namespace qm::test
