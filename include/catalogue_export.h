// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

// CATALOGUE_EXPORT marks the model's interface: the shared library, built with
// hidden visibility, exports what it marks and nothing else. Its own build
// defines catalogue_model_EXPORTS; code that links the static library or the
// model's objects defines CATALOGUE_STATIC_DEFINE, which the CMake package and
// `pkg-config --static` give it. The one file serves every variant and target.
#ifndef CATALOGUE_EXPORT_H
#define CATALOGUE_EXPORT_H

#if defined(CATALOGUE_STATIC_DEFINE)
#define CATALOGUE_EXPORT
#define CATALOGUE_NO_EXPORT
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(catalogue_model_EXPORTS)
#define CATALOGUE_EXPORT __declspec(dllexport)
#else
#define CATALOGUE_EXPORT __declspec(dllimport)
#endif
#define CATALOGUE_NO_EXPORT
#else
#define CATALOGUE_EXPORT __attribute__((visibility("default")))
#define CATALOGUE_NO_EXPORT __attribute__((visibility("hidden")))
#endif

#if defined(_MSC_VER) && !defined(__clang__)
#define CATALOGUE_DEPRECATED __declspec(deprecated)
#else
#define CATALOGUE_DEPRECATED __attribute__((__deprecated__))
#endif
#define CATALOGUE_DEPRECATED_EXPORT CATALOGUE_EXPORT CATALOGUE_DEPRECATED
#define CATALOGUE_DEPRECATED_NO_EXPORT CATALOGUE_NO_EXPORT CATALOGUE_DEPRECATED

#endif
