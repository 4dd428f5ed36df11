#pragma once

/// A few embers for each day on which the player comes by, counted by the server's clock when that
/// is known.
namespace Game::DailyReward {

bool isWaiting();
/// All that were ever claimed.
int embers();

/// False when today's are already taken.
bool Claim();
/// Offers today's again.
void Reset();

}  // namespace Game::DailyReward
