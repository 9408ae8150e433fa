// Shape tests for parsed JSON that the Greek loaders share.

export type JsonObject = Record<string, unknown>;

export const isObject = (value: unknown): value is JsonObject => typeof value === "object" && value !== null && !Array.isArray(value);

export const isString = (value: unknown): value is string => typeof value === "string";

export const isStringList = (value: unknown): value is string[] => Array.isArray(value) && value.every(isString);
