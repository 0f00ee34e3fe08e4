#pragma once

#include "engine/base/PerRun.h"

/// Whether online play may open.
class FOnStatus {
public:
    /// Any other status means closed for maintenance.
    static constexpr int kOpen = 1;
    static constexpr char ServerStatusKey[] = "ServerStatus";

    /// The server's endpoint is known.
    static inline PerRun<bool> IPPortConnected = false;

    // Each of these three acts once in a run.

    /// Asks for the server's status.
    static void Init();
    /// Asks for the server's endpoint.
    static void IPPortInitialize();
    /// Forgets the top players of an earlier run.
    static void ResetTopRank();

    static int GetServerStatus();
    static void SetServerStatus(int Status);

private:
    static inline PerRun<bool> initialized = false;
    static inline PerRun<bool> IPPortInitialized = false;
    static inline PerRun<bool> _ResetTopRank = false;  // NOLINT(bugprone-reserved-identifier)
};
