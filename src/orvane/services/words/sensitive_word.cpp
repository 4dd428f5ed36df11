#include "orvane/services/words/sensitive_word.h"

#include "orvane/base/text/utf8.h"
#include "orvane/services/words/sensitive_word_manager.h"

namespace Orvane::SensitiveWordKit {
namespace {

std::string Masked(std::string_view text, StarMode mode) {
    if (mode == StarMode::Full) return std::string(Utf8::CountUnits(text), '*');
    if (mode == StarMode::Null) return {};
    // The last character as the reader sees it, which may be a flag or an emoji of several.
    auto characters = Utf8::ToCharacters(text);
    std::vector<bool> starts;
    Utf8::FindClusterStarts(characters, starts);
    auto last = characters.size() - 1;
    while (!starts[last]) --last;
    characters.resize(last);
    return Utf8::FromCharacters(characters) + '*';
}

}  // namespace

ORVANE_REGISTER(SensitiveWord);

void SensitiveWord::OnStarted() {
    field_ = GetComponent<InputField>();
    field_->onValueChanged.Add(this, &SensitiveWord::OnValueChanged);
}

void SensitiveWord::OnValueChanged(const std::string& inputValue) {
    if (!SensitiveWordManager::Instance().IsInputValid(inputValue))
        field_->SetText(Masked(inputValue, mode));
}

}  // namespace Orvane::SensitiveWordKit
