// The content validator on one file: the first byte picks where the file sits in an otherwise
// empty content folder (an asset of any kind, or the physics layer table the validator reads
// by other means), the rest is the file. The validator must report, never crash, hang or read
// outside the folder.
#include "support/FuzzInput.h"
#include "support/HeadlessEngine.h"
#include "support/OutsideRootWatch.h"
#include "support/ScratchFiles.h"

#include "app/content/ContentValidator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Quillmont::Fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::array Places{"Fuzz/Input.json", "Physics/Layers.json"};

struct Sandbox {
    ScratchFolder scratch{"pb-fuzz-validator"};
    fs::path root = scratch.Path() / "content";
    std::unique_ptr<OutsideRootWatch> watch;

    Sandbox()
    {
        fs::create_directories(root);
        SilenceLogs();
        watch = std::make_unique<OutsideRootWatch>(scratch.Path(), root);
    }
};

} // namespace
} // namespace Quillmont::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Quillmont::Fuzz;
    static Sandbox box;
    const KindedInput input = SplitKind(data, size, static_cast<unsigned>(Places.size()));
    std::error_code ignored;
    fs::remove_all(box.root, ignored);
    WriteBytes(box.root / Places[input.kind], input.bytes, input.size);
    (void)Quillmont::Project::Game::ContentValidator(box.root).ValidateFolder();
    if (const std::vector<std::string> opened = box.watch->TakeOpened(); !opened.empty()) {
        Fail("validating one file opened " + opened.front() + ", outside the content folder");
    }
    return 0;
}
