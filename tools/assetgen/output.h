// Where the generated files go: resource path "X/Y" becomes root/X/Y.png or root/X/Y.wav.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace yokus::assetgen {

class Canvas;
struct Sound;

class AssetWriter {
public:
    explicit AssetWriter(std::filesystem::path root);
    void picture(const std::string& resource, const Canvas& canvas);
    void sound(const std::string& resource, const Sound& sound);
    // One line per written file: resource path, size, bytes; in writing order.
    std::vector<std::string> written() const;
    std::uintmax_t totalBytes() const;

private:
    std::filesystem::path prepare(const std::string& resource, const char* extension);
    void record(const std::string& line, const std::filesystem::path& file);
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::vector<std::string> written_;
    std::uintmax_t total_ = 0;
};

}  // namespace yokus::assetgen
