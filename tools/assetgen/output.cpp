/*
 * Writes pictures and sounds below one root folder and logs each file with its size. Both calls
 * create the folder, encode the file and then record it. The mutex covers folder creation and the
 * log but not the encoding, so threads can encode in parallel as long as they use different
 * resource names.
 */
#include "output.h"

#include "audio.h"
#include "paint.h"

namespace yokus::assetgen {

AssetWriter::AssetWriter(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetWriter::prepare(const std::string& resource, const char* extension) {
    const std::filesystem::path file = root_ / (resource + extension);
    std::lock_guard<std::mutex> lock(mutex_);
    std::filesystem::create_directories(file.parent_path());
    return file;
}

void AssetWriter::record(const std::string& line, const std::filesystem::path& file) {
    // Reads the finished file back; file_size throws if it is missing, so such a file is never
    // logged.
    const auto bytes = std::filesystem::file_size(file);
    std::lock_guard<std::mutex> lock(mutex_);
    written_.push_back(line + " " + std::to_string(bytes) + " B");
    total_ += bytes;
}

void AssetWriter::picture(const std::string& resource, const Canvas& canvas) {
    const auto file = prepare(resource, ".png");
    canvas.savePng(file.string());
    record(resource + ".png " + std::to_string(canvas.width()) + "x" + std::to_string(canvas.height()), file);
}

void AssetWriter::sound(const std::string& resource, const Sound& s) {
    const auto file = prepare(resource, ".wav");
    writeWav(file.string(), s);
    // The sample count includes all channels: 88200 samples in 2 channels at 44100 Hz last 1
    // second.
    const double seconds = static_cast<double>(s.samples.size()) / s.channels / s.rate;
    record(resource + ".wav " + std::to_string(s.rate) + "Hz " + std::to_string(seconds).substr(0, 5) + "s", file);
}

std::vector<std::string> AssetWriter::written() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

std::uintmax_t AssetWriter::totalBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return total_;
}

}  // namespace yokus::assetgen
