// Sentences about editions that more than one view shows.

/** An edition of the catalog whose text this build does not package. */
export const NOT_INSTALLED_EDITION = "This edition is not installed in this build.";
