// Keeps the game library non-empty while its first classes are written.
namespace game {
const char* GameName() { return "Lane Defence"; }
}  // namespace game
