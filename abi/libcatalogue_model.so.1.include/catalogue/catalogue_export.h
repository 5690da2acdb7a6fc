// SPDX-FileCopyrightText: 2026 The catalogue contributors
// SPDX-License-Identifier: MIT

#ifndef CATALOGUE_EXPORT_H
#define CATALOGUE_EXPORT_H

#ifdef CATALOGUE_STATIC_DEFINE
#  define CATALOGUE_EXPORT
#  define CATALOGUE_NO_EXPORT
#else
#  ifndef CATALOGUE_EXPORT
#    ifdef catalogue_model_EXPORTS
        /* We are building this library */
#      define CATALOGUE_EXPORT __attribute__((visibility("default")))
#    else
        /* We are using this library */
#      define CATALOGUE_EXPORT __attribute__((visibility("default")))
#    endif
#  endif

#  ifndef CATALOGUE_NO_EXPORT
// Skipped when the name is already defined, so a build can supply its own. Hidden symbols stay
// inside the shared library and cannot be linked against from outside.
#    define CATALOGUE_NO_EXPORT __attribute__((visibility("hidden")))
#  endif
#endif

#ifndef CATALOGUE_DEPRECATED
#  define CATALOGUE_DEPRECATED __attribute__ ((__deprecated__))
#endif

#ifndef CATALOGUE_DEPRECATED_EXPORT
// Expanded where it is used, not here: with CATALOGUE_STATIC_DEFINE the export part is empty and
// only the deprecation attribute remains.
#  define CATALOGUE_DEPRECATED_EXPORT CATALOGUE_EXPORT CATALOGUE_DEPRECATED
#endif

#ifndef CATALOGUE_DEPRECATED_NO_EXPORT
#  define CATALOGUE_DEPRECATED_NO_EXPORT CATALOGUE_NO_EXPORT CATALOGUE_DEPRECATED
#endif

#endif /* CATALOGUE_EXPORT_H */
