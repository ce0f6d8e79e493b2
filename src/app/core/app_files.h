#pragma once
/// Reads, at the start of a run, every file whose fault must end the start: the configuration, the services
/// settings, the colour file and the key tables that ship with the app. The program calls it once the run exists and
/// before the first scene, inside the same try that catches FatalConfigError; later uses of these singletons find
/// them loaded.
///
///     try {
///         LoadAppFiles();
///     } catch (const FatalConfigError& error) {
///         std::fprintf(stderr, "ladder: %s\n", error.what());
///         return 1;
///     }

void LoadAppFiles();
